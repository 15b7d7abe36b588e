/*
 * Plays the colouring pages through a simulated child and checks what the screen and the sounds
 * show. A test opens a Visit for one catalogue item, finds clips by their path in its movie, and
 * taps, presses or carries things with visit.child. It then compares colours, frames and
 * visibility, and the sounds from takeHeard, which is often called once beforehand so that earlier
 * sounds do not count. Delays are read from the visit's own clock through millisecondsUntil.
 */
#include "games/tracing/colouring/swatches.h"
#include "tests/playtest/kit/listing.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <set>

namespace zunto {
namespace {

using namespace std::literals;
using namespace testing;

constexpr Colour red = Colour::rgb(0xF5484A);
constexpr Colour yellow = Colour::rgb(0xFFCE2E);

/// How long it is until the condition holds.
double millisecondsUntil(Visit& visit, const std::function<bool()>& condition)
{
    // The answer of waitUntil is not looked at, so a condition that never holds shows up only
    // through the time returned, which callers compare with EXPECT_NEAR.
    const Duration from = visit.elapsed();
    visit.child.waitUntil(condition);
    return toSeconds(visit.elapsed() - from) * 1000;
}

/// Whether the part takes the pointer all over some disc of that diameter.
bool hasRoomFor(Stage& stage, const Clip& part, double diameter)
{
    constexpr int spokes = 16;
    const auto fitsAt = [&](Point centre) {
        for (int k = 0; k < spokes; ++k) {
            // 7 and 16 share no factor, so k * 7 % 16 reaches all sixteen spokes, in the order 0,
            // 7, 14, 5, 12 and so on. Neighbouring probes lie almost opposite each other, and a
            // disc that sticks out on one side is turned down early.
            const double angle = 2 * std::numbers::pi * (k * 7 % spokes) / spokes;
            // The stage is asked what a touch at this point would hit, so another clip lying over
            // the part spoils the disc just as the part's own edge does.
            if (!part.contains(stage.targetAt(centre + Point{std::cos(angle), std::sin(angle)} * (diameter / 2))))
                return false;
        }
        return part.contains(stage.targetAt(centre));
    };
    // A centre nearer to the edge than the radius cannot work, so the box to search shrinks by the
    // radius on every side.
    const Rect box = part.rootBounds().grown(-diameter / 2);
    // The grid steps by a tenth of the radius: a diameter of 64.8 gives steps of 3.24. hitsShape
    // drops centres off the drawn shape before fitsAt spends up to 17 probes on them.
    for (double y = box.y; y <= box.bottom(); y += diameter / 20)
        for (double x = box.x; x <= box.right(); x += diameter / 20)
            if (part.hitsShape({x, y}) && fitsAt({x, y}))
                return true;
    return false;
}

TEST(Colouring, EveryRegionAndPaintOfEveryPageHasRoomForAFinger)
{
    std::vector<Listing> pages = distinctItems("*_colouring");
    std::ranges::copy(distinctItems("FirstWordsColoring_*"), std::back_inserter(pages));
    // These are 26 pages of the first pattern, as the next test asserts, and 3 of the second.
    // Without the count, a pattern that matched nothing would let the loop pass unnoticed.
    ASSERT_EQ(pages.size(), 29);
    for (const Listing& page : pages) {
        Visit visit{page};
        // A FirstWordsColoring page brings in its pallet about 3 seconds after it opens and goes
        // on sliding after that, so parts looked up at once would be absent or still moving.
        visit.child.wait(7s);
        int parts = 0;
        // Pages name their parts differently, so each page is searched for all of these. A pattern
        // that finds nothing is no failure; the count of parts below guards against a page where
        // too few match.
        for (const auto* pattern : {"color_*", "colorWrong_*", "target*", "o?", "o??", "x*", "*_obj"}) {
            for (const Clip& part : visit.child.showing(pattern)) {
                ++parts;
                EXPECT_TRUE(hasRoomFor(visit.stage(), part, 0.09 * visit.child.screen().height))
                    << page.item.name << ' ' << part.name();
            }
        }
        EXPECT_GE(parts, 13) << page.item.name;
    }
}

TEST(Colouring, OnEveryPageOnlyTheRegionsHaveNamesThatBeginWithC)
{
    const std::vector<Listing> pages = distinctItems("*_colouring");
    ASSERT_EQ(pages.size(), 26);
    for (const Listing& page : pages) {
        const Visit visit{page};
        int regions = 0;
        // Going through the children instead of a name pattern is what finds a stray name: a clip
        // called "cloud" would fail here, where a search for "color_" would pass it by.
        for (const Clip& part : visit["ccontent"].children()) {
            const std::string& name = part.name();
            if (!name.starts_with('c'))
                continue;
            ++regions;
            EXPECT_TRUE(name.starts_with("color_") || name.starts_with("colorWrong_")) << page.item.name << ' ' << name;
        }
        EXPECT_GE(regions, 1) << page.item.name;
    }
}

TEST(Colouring, ARegionTakesTheChosenPaintOnceAndAStrangerOnlySaysItsName)
{
    Visit visit{"turtle_colouring"};
    const Clip region = visit["ccontent/color_2"];
    const Clip stranger = visit["ccontent/colorWrong_pig"];
    visit.takeHeard();
    // No swatch has been tapped yet, so neither tap may paint, and the arrow must come up as a
    // hint.
    visit.child.tap(region);
    visit.child.tap(stranger);
    EXPECT_FALSE(isColoured(region));
    EXPECT_TRUE(visit["ccontent/tapArrow"].visible());

    // Red goes on in the first round. In the second the region already has its paint, so yellow
    // becomes the chosen swatch but the region stays red.
    for (const auto* swatch : {"xF5484A", "xFFCE2E"}) {
        visit.child.tap(visit["ccontent"][swatch]);
        visit.child.tap(region);
    }
    visit.child.tap(stranger);
    EXPECT_EQ(region.colour(), red);
    EXPECT_FALSE(isColoured(stranger));
    // The list covers every tap of the test: the stranger kept quiet while no paint was chosen,
    // and the second round added no second "paint".
    EXPECT_THAT(visit.takeHeard(), ElementsAre("paint", "pig"));
    EXPECT_FALSE(visit["ccontent/tapArrow"].visible());
    EXPECT_EQ(visit["ccontent/xF5484A"].frame(), 1);
    EXPECT_EQ(visit["ccontent/xFFCE2E"].frame(), 2);
}

TEST(Colouring, ADottedRegionTakesOnlyItsOwnPaintAndOneHintShowsTheNext)
{
    Visit visit{"fish_colouring"};
    const Clip board = visit["ccontent"];
    const Clip tail = board["color_1"];
    visit.takeHeard();
    // Three misses in a row: yellow on region 1, red on region 2, and xwrong on region 1. Several
    // misses must still leave a single hint.
    for (const auto* swatch : {"xFFCE2E", "xF5484A", "xwrong"}) {
        visit.child.tap(board[swatch]);
        // The sv suffix makes this compare text; two plain literals would be compared by address.
        visit.child.tap(board[swatch == "xF5484A"sv ? "color_2" : "color_1"]);
    }
    EXPECT_THAT(visit.takeHeard(), IsEmpty());
    EXPECT_THAT(visit.child.showing("tapArrow*"), ElementsAre(board["tapArrow1"]));

    visit.child.tap(board["xF5484A"]);
    visit.child.tap(board["color_2"]); // This miss brings the first hint back.
    visit.child.tap(tail);
    EXPECT_EQ(tail.colour(), red);
    EXPECT_THAT(visit.child.showing("tapArrow*"), ElementsAre(board["tapArrow2"]));
}

TEST(Colouring, MagicPaintVanishesASecondAfterEachTapButForTheLast)
{
    Visit visit{"egg_colouring"};
    const std::vector<Clip> regions = visit["ccontent"].childrenContaining("color_");
    visit.child.pause = 0ms;
    visit.child.tap(visit["ccontent/xF5484A"]);
    visit.child.tap(regions[0]);
    const Duration first = visit.elapsed();
    visit.child.wait(300ms);
    visit.child.tap(regions[1]);
    // Tapping may take time of its own, so the real gap is measured instead of taken as 300.
    const double apart = toSeconds(visit.elapsed() - first) * 1000;
    // With a gap of 300 ms, the first region has 700 ms left after the second tap, and the second
    // vanishes 300 ms after the first.
    EXPECT_NEAR(millisecondsUntil(visit, [&] { return !regions[0].visible(); }), 1000 - apart, 50);
    EXPECT_NEAR(millisecondsUntil(visit, [&] { return !regions[1].visible(); }), apart, 50);

    ASSERT_TRUE(visit.playUntil([&] { return visit["ccontent/real"].visible(); }));
    // This is longer than the second after which the other regions vanish, so the last one would
    // be gone by now if it followed the same rule.
    visit.child.wait(1500ms);
    EXPECT_TRUE(regions.back().visible());
}

TEST(Colouring, TheFinishedPictureComesAliveInTheChildsColoursAndIsNamedInSilence)
{
    Visit visit{"pig_colouring"};
    ASSERT_TRUE(visit.playUntil([&] { return visit["ccontent/real"].visible(); }));
    for (const Clip& region : visit["ccontent"].childrenContaining("color_")) {
        EXPECT_FALSE(region.visible());
        EXPECT_EQ(visit["ccontent/real/realInner"][region.name()].colour(), region.colour());
    }
    EXPECT_FALSE(visit.stage().root()["actHome"].visible());
    EXPECT_FALSE(visit.stage().root()["actSkip"].visible());
    EXPECT_TRUE(visit.sounding("Rhyme * BG"));
    // Each call counts from its own start: the 800 runs from the moment the picture shows, and the
    // 2200 below from the moment the name begins.
    EXPECT_NEAR(millisecondsUntil(visit, [&] { return visit.sounding("pig"); }), 800, 50);
    EXPECT_FALSE(visit.sounding("Rhyme * BG"));
    // The end screen's cover waits unseen for eight of the stage's frames before it shows.
    EXPECT_NEAR(millisecondsUntil(visit, [&] { return visit["cover"].visible() && visit["cover"].alpha() > 0; }),
                2200 + 8 * 1000 / visit.stage().frameRate(), 50);
}

TEST(Colouring, CrayonsColourWhatTheirTipsPassAndTheEndWaitsForTheRelease)
{
    Visit visit{"kite_colouring"};
    const std::vector<Clip> targets = visit["ccontent"].childrenContaining("target");
    // The finger is still down when this returns, so the caller decides when to release. The count
    // must not exceed the number of targets.
    const auto rub = [&](const Clip& crayon, std::size_t count) {
        visit.child.press(crayon);
        for (std::size_t k = 0; k < count; ++k)
            visit.child.carry(crayon["_end"], targets[k].rootBounds().centre());
    };
    const Clip redCrayon = visit["ccontent/scribbling red_obj"];
    const Point home = redCrayon.position();
    rub(redCrayon, 1);
    visit.child.wait(10s);
    EXPECT_TRUE(visit.sounding("scribbling red"));
    visit.child.release();
    EXPECT_FALSE(visit.sounding("scribbling red"));
    EXPECT_EQ(redCrayon.position(), home);
    EXPECT_EQ(targets[0].label(), redCrayon.name());

    // Blue passes over the first target too, which is red by now, so this also shows that a later
    // crayon replaces an earlier one.
    rub(visit["ccontent/scribbling blue_obj"], targets.size());
    // Everything is coloured but the crayon is still held. An end that did not wait for the
    // release would have named the kite by now.
    visit.child.wait(3s);
    EXPECT_EQ(targets[0].label(), "scribbling blue_obj");
    visit.takeHeard();
    EXPECT_EQ(visit.timesHeard("kite"), 0);
    visit.child.release();
    // The end screen's cover waits unseen for eight of the stage's frames before it shows.
    EXPECT_NEAR(millisecondsUntil(visit, [&] { return visit["cover"].visible() && visit["cover"].alpha() > 0; }),
                2200 + 8 * 1000 / visit.stage().frameRate(), 50);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("kite", "finish"));
}

TEST(FirstWordsColoring, NamesThePreviewAndThenOffersGreenAndLetsRegionsBeRecoloured)
{
    Visit visit{"FirstWordsColoring_2"};
    EXPECT_NEAR(millisecondsUntil(visit, [&] { return visit.sounding("airplane_Voxa"); }), 1500, 50);
    EXPECT_NEAR(millisecondsUntil(visit, [&] { return visit["pallet"].visible(); }), 1500, 50);
    visit.child.wait(1s); // The slides are still running.
    visit.takeHeard();

    const Clip region = visit["game2/colorItem/o3"];
    // No swatch has been tapped, so the green comes from what the game offers at the start. A
    // second tap with the same paint must leave it green.
    visit.child.tap(region);
    visit.child.tap(region);
    EXPECT_EQ(region.colour(), Colour::rgb(0x23CB00));
    visit.child.tap(visit["pallet/xFFCE2E"]);
    visit.child.tap(region);
    EXPECT_EQ(region.colour(), yellow);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("ToungueClickDown", "ToungueClickUp", "ToungueClickDown"));
    EXPECT_EQ(visit["pallet/x23CB00"].frame(), 1);
}

TEST(FirstWordsColoring, EachVehicleStandsOnlyBeforeBackgroundsThatSuitIt)
{
    const std::pair<const char*, std::set<std::string>> cases[] = {{"FirstWordsColoring_2", {"bg2", "bg4", "bg5"}},
                                                                   {"FirstWordsColoring_3", {"bg3", "bg4"}}};
    for (const auto& [item, suitable] : cases) {
        std::set<std::string> shown;
        // The seed settles the choice of background. The sets must be equal, so an unsuitable
        // background fails the test, and so does a suitable one that none of the twelve seeds
        // brings up.
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            const Visit visit{item, {.seed = seed}};
            // The background in use is the one whose y is 0.
            for (const Clip& background : visit.movie().childrenContaining("bg"))
                if (background.y() == 0)
                    shown.insert(background.name());
        }
        EXPECT_EQ(shown, suitable);
    }
}

TEST(FirstWordsColoring, TheExampleAndThePictureToColourFitBesideTheShelfAtEveryShape)
{
    for (const Size size : {Size{1024, 768}, Size{1280, 800}, Size{1280, 720}, Size{1600, 720}}) {
        for (int number = 1; number <= 3; ++number) {
            const std::string game = "game" + std::to_string(number);
            SCOPED_TRACE(testing::Message{} << game << " at " << size.width << "x" << size.height);
            Visit visit{"FirstWordsColoring_" + std::to_string(number), {.size = size}};
            const Rect screen{0, 0, double(size.width), double(size.height)};
            const Rect example = visit[game + "final"].rootBounds();
            // Cutting the example to the screen changes nothing only if it lies wholly inside.
            EXPECT_EQ(example.intersected(screen), example);
            EXPECT_GT(example.height, 0.6 * screen.height);

            visit.child.wait(5s); // Until everything has slid in.
            const Rect picture = visit[game].rootBounds();
            const double shelf = visit["pallet"].rootBounds().x;
            // With the shelf at x = 1000, the picture must lie between 20 and 980.
            EXPECT_GT(picture.x, 0.02 * shelf);
            EXPECT_LT(picture.right(), 0.98 * shelf);
            EXPECT_GT(picture.y, 0);
            EXPECT_LT(picture.bottom(), visit[game + "Txt"].rootBounds().bottom());
            EXPECT_GT(picture.height, 0.7 * screen.height);
        }
    }
}

TEST(FirstWordsColoring, LeavingDuringTheFinishingAnimationLeavesNothingGoing)
{
    Visit visit{"FirstWordsColoring_1"};
    ASSERT_TRUE(visit.playUntil([&] { return visit["game1"].frame() > 5; }));
    visit.leave();
    // Ten more seconds give anything still pending after the departure the time to go off and be
    // noticed.
    visit.device.run(10s);
    EXPECT_FALSE(visit.finished());
    EXPECT_THAT(visit.problems(), IsEmpty());
}

} // namespace
} // namespace zunto
