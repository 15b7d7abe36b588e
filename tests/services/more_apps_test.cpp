/*
 * Runs the whole application on a headless device and checks what its panel of thumbnails shows,
 * opens and stores. The fixture keeps the served files in a map and hands them to the scripted
 * network at each start, so a test edits the map first and starts afterwards. It then finds
 * thumbnails by their clip names, taps them by index, and reads the outcome from the recorded
 * links, web views, requests and stored files. The last fixture replaces the scripted network with
 * a live one that talks to nginx.
 */
#include "platform/graphics/images.h"
#include "runtime/files/store.h"
#include "services/more_apps/more_apps_storage.h"
#include "tests/services/outing.h"
#include "tests/support/live_network.h"
#include "tests/support/sample_feed.h"
#include "tests/support/web_server.h"

namespace zunto {
namespace {

using namespace testing;

constexpr auto base = "https://maker.example/";
constexpr auto firstPage = "https://maker.example/html/Wordolino_Android.html";

class MoreAppsTest : public Outing {
protected:
    MoreAppsTest()
    {
        adjust = [](Settings& settings) { settings.moreApps = {base, "https://outside."}; };
        // This reads the map when a start calls it, not here, so later edits count from the next
        // start on.
        script = [this](ScriptedNetwork& network) {
            for (const auto& [path, bytes] : served)
                network.answer(base + path, bytes);
        };
    }

    /// On empty storage.
    void startAfresh()
    {
        // The running application goes before its storage does. The reset in start() would come
        // too late for that.
        stroll.reset();
        (void)DiskFileSystem{}.remove(storage.path());
        start();
        stroll->waitForTitle();
        device().run(1s);
    }

    void changeFeed(std::string_view from, std::string_view to)
    {
        // A fresh sample each time keeps the edits of earlier rounds from adding up.
        served = sampleFeed(base);
        auto& feed = served[std::string{more_apps::feedPath}];
        // Just the first match changes: for the address of page.png that is the download list,
        // while the item keeps its Image. A text that does not occur makes replace() throw.
        feed.replace(feed.find(from), from.size(), to);
    }

    std::vector<Clip> thumbnails() const
    {
        // The order is group by group, so on the second page 0 to 4 are the grid and 5 is the one
        // at the bottom right.
        std::vector<Clip> all;
        for (const Clip& group : device().stage.root().childrenContaining("moreAppGroup"))
            for (const Clip& holder : group.childrenContaining("holder"))
                all.push_back(holder);
        return all;
    }

    void tapThumbnail(std::size_t index) const
    {
        // A missing thumbnail makes at() throw, so the test cannot go on with a tap at nothing.
        device().tap(thumbnails().at(index).rootBounds().centre());
        device().run(1s);
    }

    void showTitleAgain() const
    {
        // Leaving the title takes the panel down, and coming back brings up the next page.
        stroll->goToGrades();
        EXPECT_THAT(thumbnails(), IsEmpty());
        tap("actHome");
    }

    double storedVersion() const
    {
        // The store is opened anew for each call, and -1 tells a number that is absent from a
        // stored 0.
        return Store{device().stage.files(), more_apps::feedStore}.number("versionNumber").value_or(-1);
    }

    std::map<std::string, std::string> served = sampleFeed(base);
};

TEST_F(MoreAppsTest, ThePagesTakeTurnsAndAreLaidOutByTheirColumns)
{
    // The feed's scale of 0.15 is a share of the stage's height, which gives a side of 115.2.
    constexpr double W = 1024, H = 768, side = 0.15 * H, outline = 5;
    const auto expectAt = [&](std::size_t index, double x, double y) {
        EXPECT_LT(distance(thumbnails().at(index).rootBounds().origin(), {x, y}), 0.01) << index;
    };
    startAfresh();
    ASSERT_THAT(thumbnails(), SizeIs(3));
    // Neighbours in the strip are 1.5 sides apart, so the third lies 3 sides below the first, at
    // about (885.8, 517.9).
    expectAt(2, W - 1.15 * (side + outline), H / 2 - (4 * side + outline) / 2.2 + 3 * side);
    // With steps of 1.5 sides, 0.75 of a side below the centre is midway to the next thumbnail.
    device().tap(thumbnails()[1].rootBounds().centre() + Point{0, 0.75 * side});
    ASSERT_THAT(thumbnails(), SizeIs(3)) << "a tap between two thumbnails has reached the title";

    showTitleAgain();
    ASSERT_THAT(thumbnails(), SizeIs(6));
    // In three columns, index 2 is the end of the first row, at x = 241.92, and index 4 the middle
    // of the second, at (120.96, 172.8).
    expectAt(2, 2.1 * side, 0);
    expectAt(4, 1.05 * side, 1.5 * side);
    expectAt(5, W - side - outline, H - side - outline);

    showTitleAgain();
    // After the last of the two pages the first has its turn again.
    EXPECT_THAT(thumbnails(), SizeIs(3));
}

TEST_F(MoreAppsTest, AStoreThumbnailLeavesThePanelUpAndAPopupLeadsOnToTheNextPage)
{
    startAfresh();
    tapThumbnail(1);
    // This tap also shows that the store link before it left the panel in place.
    tapThumbnail(2);
    EXPECT_THAT(thumbnails(), IsEmpty());
    // The popup is drawn 800 by 600, so filling the stage scales it by 1.28.
    EXPECT_DOUBLE_EQ(stroll->showing("mc").rootBounds().width, 1024);
    tap("goto");
    EXPECT_THAT(links(), ElementsAre("https://store.example/details?id=sample", "https://store.example/sample"));
    EXPECT_FALSE(stroll->showing("mc"));
    EXPECT_THAT(device().audio.playing(), IsEmpty());
    EXPECT_THAT(thumbnails(), SizeIs(6));
}

TEST_F(MoreAppsTest, APageOpensOutsideLinksInTheBrowserAndItsBackLinkLeadsHome)
{
    startAfresh();
    tapThumbnail(0);
    EXPECT_TRUE(scene() == Scene::webView && webViews.showing);
    device().stage.backKey();
    device().run(1s);
    EXPECT_TRUE(scene() == Scene::webView && webViews.showing) << "the back key has left the page";
    for (const auto* target : {"a.example", "a.example/b?c=d#e"})
        webViews.navigate(std::string{"https://outside."} + target);
    // The prefix counts only at the start, and the back link only as a whole.
    for (const auto* address : {"https://elsewhere.example/", "https://elsewhere.example/?to=https://outside.a.example",
                                "https://backyard.example/", "https://elsewhere.example/https://back"})
        webViews.navigate(address);
    EXPECT_TRUE(scene() == Scene::webView && webViews.showing);
    EXPECT_THAT(links(), ElementsAre("https://a.example?utm_source=Wordolino&utm_medium=More_App",
                                     "https://a.example/b?c=d&utm_source=Wordolino&utm_medium=More_App#e"));

    webViews.navigate("https://back/");
    device().run(1s);
    EXPECT_FALSE(webViews.showing);
    EXPECT_THAT(thumbnails(), SizeIs(6));
    stroll->goToCatalog("preK");
    // The recorder still holds the listener of the closed page, so this error arrives after its
    // view is gone.
    webViews.fail("https://back/");
    EXPECT_EQ(scene(), Scene::LoadButtons) << "a late error has pulled the child home";
}

TEST_F(MoreAppsTest, EveryFailureOfAPageEndsAtHome)
{
    // Each case lists the addresses that fail in turn, and how often the first page is loaded in
    // all. An error of a page further on loads the first page once more, and the next error ends
    // at home.
    const std::pair<std::vector<std::string>, int> cases[]{
        {{firstPage}, 1},
        {{"https://feedback.example/"}, 1},
        {{"https://dead.example/", firstPage}, 2},
        {{"https://dead.example/", "https://dead.example/"}, 2},
    };
    for (const auto& [failures, loads] : cases) {
        // The recorder belongs to the fixture and outlives each start, so its list would otherwise
        // grow from case to case.
        webViews.opened.clear();
        startAfresh();
        tapThumbnail(0);
        for (const auto& address : failures) {
            EXPECT_TRUE(webViews.showing);
            webViews.fail(address);
        }
        EXPECT_THAT(webViews.opened, AllOf(SizeIs(loads), Each(firstPage)));
        EXPECT_TRUE(scene() == Scene::HomeScreen && !webViews.showing);
    }

    // The ports are handed over at a start, so this holds from the next one. Without web views the
    // tap goes straight on to the second page.
    ports.webViews = nullptr;
    startAfresh();
    tapThumbnail(0);
    EXPECT_THAT(thumbnails(), SizeIs(6));
}

TEST_F(MoreAppsTest, TheProbeAsksTheSitesInOrderAndGoesOnFromWhereItStopped)
{
    adjust = [](Settings& settings) {
        settings.moreApps.storage = base;
        settings.probeSites = {"https://one.example", "http://two.example", "http://three.example"};
    };
    // Taking the list empties it, so each call gives just the sites asked since the one before.
    const auto takeAsked = [this] { return std::exchange(device().network.monitored, {}); };
    startAfresh();
    EXPECT_THAT(takeAsked(), ElementsAre("https://one.example", "http://two.example", "http://three.example"));
    EXPECT_THAT(thumbnails(), IsEmpty());
    showTitleAgain();
    // All three were unreachable, so the second visit stays with the last one instead of beginning
    // again.
    EXPECT_THAT(takeAsked(), ElementsAre("http://three.example"));

    // A new start begins at the first site again. The second now answers, so the third is not
    // asked, and the next visit goes back to the second.
    start();
    device().network.setReachable("two", true);
    stroll->waitForTitle();
    device().run(1s);
    showTitleAgain();
    EXPECT_THAT(takeAsked(), ElementsAre("https://one.example", "http://two.example", "http://two.example"));
    EXPECT_THAT(thumbnails(), Not(IsEmpty()));

    // The overlay goes before the report arrives.
    stroll->host->gotoScene(Scene::HomeScreen);
    // No time passes between the two calls, and the second that follows would let a late report
    // put thumbnails up.
    stroll->host->home.OnClickHomescreen();
    device().run(1s);
    EXPECT_THAT(thumbnails(), IsEmpty());
}

TEST_F(MoreAppsTest, AFeedThatListsWhatItMayNotIsNotStored)
{
    // Each address takes the place of the first download, so the two movies listed after it must
    // not be left behind either.
    for (const auto* address :
         {"file:///etc/passwd", "/etc/passwd", "ftp://maker.example/a.png", "http://maker.example/art/page.png",
          "https://maker.example/absent.png", "https://maker.example/art/page.png/",
          "https://maker.example/art/page.png/..", "https://maker.example/art/page.png/..\\stores\\rateit.json",
          "https://maker.example/huge.png", "https://maker.example/Lexicove_Android/MoreAppIconData.json",
          "https://maker.example/xmlForThumbs/Lexicove-NewMoreapps_Android.xml", "<unclosed>"}) {
        changeFeed("https://maker.example/art/page.png", address);
        // One byte above the limit.
        served["huge.png"] = std::string(more_apps::maxFileBytes + 1, 'x');
        startAfresh();
        EXPECT_EQ(storedVersion(), 0) << address;
        // An address of another scheme or host is not even requested.
        EXPECT_THAT(device().network.requests, Each(StartsWith(base))) << address;
        EXPECT_THAT(content::filesBelow(storage / "downloads"),
                    ElementsAre("Lexicove-NewMoreapps_Android.xml", "MoreAppIconData.json"))
            << address;
    }
}

TEST_F(MoreAppsTest, WhatIsMalformedInAFeedIsLeftOut)
{
    // Each case gives the text to replace, its replacement and the thumbnails that remain. The
    // feed has three items, counted from 1, so of the first list just 2 and 3 count. An empty
    // group drops its page, and the six of the next one show.
    const std::tuple<const char*, const char*, int> cases[]{
        {">1,2,3<", ">0,2,4,-1,x,,1.5,1e300,3<", 2},
        {">1,2,3<", "><", 6},
        {"<page>", "<page/><page>text", 3},
        {R"(column="1")", R"(column="-1")", 3},
        {R"(scale="0.15")", R"(scale="nan")", 2},
        {R"(scale="0.15")", R"(scale="1e9")", 2},
        {R"(Image="page.png")", R"(Image="../downloads/page.png")", 0},
        {R"(Image="page.png")", R"(Image="absent.png")", 0},
    };
    for (const auto& [from, to, shown] : cases) {
        changeFeed(from, to);
        startAfresh();
        // Such faults do not keep the feed from being stored, unlike a bad address among its
        // downloads.
        EXPECT_EQ(storedVersion(), 3) << to;
        EXPECT_THAT(thumbnails(), SizeIs(shown)) << to;
    }

    served = sampleFeed(base);
    // The file is a valid picture of few bytes, but 20,000 pixels wide.
    served["art/page.png"] = encodePng(blankImage(20'000, 2));
    startAfresh();
    EXPECT_THAT(thumbnails(), IsEmpty());
}

TEST_F(MoreAppsTest, LinksOtherThanHttpsAndAPopupThatCannotBeClosedOpenNothing)
{
    for (const auto* link : {"file:///etc/passwd", "JavaScript:alert(1)", " javascript:1", "data:,x", "/bin/sh", "",
                             "http://maker.example/html/Wordolino_Android.html", "market://details?id=sample",
                             "intent://details#Intent;end", "mailto:someone@example.com"}) {
        // Each link is tried behind the page thumbnail and behind the store thumbnail.
        for (const auto& [original, index] :
             {std::pair{firstPage, 0}, {"https://store.example/details?id=sample", 1}}) {
            changeFeed(original, link);
            startAfresh();
            tapThumbnail(index);
            EXPECT_THAT(links(), IsEmpty()) << link;
        }
    }
    // Nothing clears this list between the rounds, so one check covers them all.
    EXPECT_THAT(webViews.opened, IsEmpty());

    // The store movie has no clip named clse, which the popup movie has.
    changeFeed(R"(popupData="popup.movie")", R"(popupData="store.movie")");
    startAfresh();
    tapThumbnail(2);
    // The one child is the application itself; a popup would be a second.
    EXPECT_EQ(device().stage.root().childCount(), 1);
}

TEST_F(MoreAppsTest, AFileThatCannotBeWrittenEndsTheUpdateAndTheNextStartRepeatsIt)
{
    // A file below that path makes it a folder, so the download of the same name cannot be written
    // there.
    content::writeFile(storage / "downloads/store.movie/in the way", "");
    start();
    stroll->waitForTitle();
    EXPECT_EQ(storedVersion(), 0);

    (void)DiskFileSystem{}.remove(storage / "downloads/store.movie");
    // This start keeps the storage, where the version is still 0, so the update runs again.
    start();
    stroll->waitForTitle();
    EXPECT_EQ(storedVersion(), 3);
}

class MoreAppsFromNginx : public MoreAppsTest {
protected:
    // The order matters: the server's process needs the loop, and the network needs the
    // certificate that the server makes.
    EventLoop loop;
    WebServer server;
    LiveNetwork network{server.certificate()};
};

TEST_F(MoreAppsFromNginx, TheFeedIsFetchedOnceAndShown)
{
    for (const auto& [path, bytes] : sampleFeed(server.url()))
        server.put(path, bytes);
    // With a network given, start() does not call the script, so the fixture's own map plays no
    // part.
    options.network = &network;
    adjust = [this](Settings& settings) {
        settings.moreApps.storage = server.url();
        settings.probeSites = {server.url("probe")};
    };

    start();
    ASSERT_TRUE(loop.runUntil([this] { return storedVersion() == 3; }));
    start();
    ASSERT_TRUE(loop.runUntil(device(), [this] {
        // The second answer for the version shows that this start has asked too, before the
        // requests for the feed are counted.
        return thumbnails().size() == 3 && std::ranges::count(server.answered(), more_apps::versionPath) == 2;
    }));
    const Point orange = thumbnails()[0].rootBounds().centre();
    EXPECT_EQ(colourAt(device().snapshot(), int(orange.x), int(orange.y)), Colour::rgb(0xFF8000));
    EXPECT_THAT(server.answered(), Contains(std::string{more_apps::feedPath}).Times(1));
}

} // namespace
} // namespace zunto
