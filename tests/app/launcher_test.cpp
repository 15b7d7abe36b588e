/*
 * Starts items by tapping their icons and ends them in their own way, by skip or by going back,
 * then checks what runs next. The drivers write each start into starts, so that list shows the
 * order of launches; playing() tells what is running now. A tap on an item that is not stored
 * downloads it and then starts it, which is also how a test decides which items are present.
 */
#include "content/base/disk.h"
#include "runtime/files/store.h"

#include "tests/app/journey.h"
#include <filesystem>

namespace zunto {
namespace {

using namespace testing;
using Items = Journey;

TEST_F(Items, TheNextIsTheNextPresentOneOverHeadersAndRoundTheEnd)
{
    // The tap stores a.zip alone, so Toy_2 passes two headers and the missing Toy_3 to reach Toy,
    // whose search goes round past the missing Toy_1 to Toy_2.
    stroll->goToCatalog("preK");
    tap("Toy_2");
    tap("goal");
    EXPECT_EQ(playing(), "Toy");
    tap("goal");
    EXPECT_THAT(starts, ElementsAre("game 2 actHome", "game 0 actHome", "game 2 actHome"));
}

TEST_F(Items, TheLetterStripIsNeverLaunched)
{
    goToCategory("LEARNABC_1");
    tap("box3");
    tap("Toy_3");
    // Toy_3 is the last item. Going round, the search meets the strip, then two items of a.zip,
    // which is not stored, and stops at Toy_2.
    tap("goal");
    EXPECT_EQ(playing(), "Toy_2");
}

TEST_F(Items, SkipAppearsAfterASecondExceptAmongTheFlashCards)
{
    stroll->goToCatalog("preK");
    tap("Toy_2");
    EXPECT_FALSE(onScreen("actSkip"));
    device().run(1s);
    tap("actSkip");
    EXPECT_EQ(playing(), "Toy");
    tap("actHome");

    stroll->scrollAndTap("FLASHCARDS_4");
    tap("Toy_1");
    device().run(2s);
    EXPECT_FALSE(onScreen("actSkip"));
    tap("goal"); // The only item of its category follows itself.
    EXPECT_THAT(starts, ElementsAre(_, _, "game 1 actHome", "game 1 actHome"));
}

// A story and a deck may be listed in any category, as among the first to try: the story is still found by its
// folder, and the deck's arrow to the next card is still not covered by the skip button.
TEST_F(Items, AStoryOrADeckOutsideItsOwnCategoryIsFoundAndShowsNoSkip)
{
    goToCategory("SPELLING_7");
    EXPECT_THAT(marked(), ElementsAre("Tale", "ToyFlashCard_1"));
    downloadAll();
    EXPECT_THAT(fetched(), ElementsAre("Tale.zip", EndsWith("a.zip")));
    EXPECT_THAT(marked(), IsEmpty());

    tap("ToyFlashCard_1");
    device().run(2s);
    EXPECT_EQ(playing(), "ToyFlashCard_1");
    EXPECT_FALSE(onScreen("actSkip"));
    tap("actHome");

    // This story has no movie, so the reader gives up on it and its folder goes, to be fetched again.
    tap("Tale");
    EXPECT_FALSE(std::filesystem::exists(inPacks("Tale")));
    EXPECT_THAT(marked(), ElementsAre("Tale"));
}

TEST_F(Items, AGameCanHideTheHostsButtonsForItselfAloneAndHaveABackOfItsOwn)
{
    stroll->goToCatalog("preK");
    downloadAll();
    tap("Toy_3");
    device().run(2s);
    EXPECT_FALSE(onScreen("actSkip"));
    // The host's button is hidden, so this tap reaches the game's own one, which goes on to the
    // next item.
    tap("actHome");
    EXPECT_EQ(playing(), "Toy");
    EXPECT_THAT(starts, ElementsAre("game 3 actHome", "own back", "game 0 actHome"));
    // The hiding ended with Toy_3: the next game shows skip again.
    device().run(1s);
    tap("actSkip");
    EXPECT_EQ(playing(), "Toy_1");
}

TEST_F(Items, AnActivityGetsItsCatalogEntryAndItsInstructionIsSpoken)
{
    goToCategory("PHONICS_2");
    tap("ant_1");
    EXPECT_THAT(starts, ElementsAre("ant 3 x+y"));
    EXPECT_THAT(device().audio.playing(), ElementsAre("Tap it"));
}

TEST_F(Items, OnlyACompletedTracingGoesOn)
{
    goToCategory("LEARNABC_1");
    // out comes first because it returns to the catalog, where box2 can be tapped again, while
    // goal goes on to another item.
    for (const auto& [target, scene] : {std::pair{"out", Scene::LoadButtons}, {"goal", Scene::LoadSwf}}) {
        tap("box2");
        tap("ToyLettersABC_1");
        tap(target);
        EXPECT_EQ(host().scene(), scene) << target;
    }
    EXPECT_EQ(playing(), "Toy_1");
}

TEST_F(Items, OneThatCannotBePlayedLeadsBackToTheCatalog)
{
    goToCategory("RHYMES_3");
    downloadAll();
    // The server's copy is whole, so the stored one is spoiled after the download.
    content::writeFile(inPacks("Toy_Purchase/SWF/damaged.movie"), "no movie");
    tap("Nobody"); // The first launch takes the settings button from under the catalog.
    device().run(5s);
    // Each failed launch must bring the stage back to this count, or something of the item was
    // left behind.
    const auto before = device().stage.census();
    for (const char* name : {"Toy_1", "Toy_2", "Nobody"}) { // No movie, a missing child, no driver.
        tap(name);
        EXPECT_TRUE(stroll->canTouch(name)) << name;
        EXPECT_EQ(host().movie.childCount(), 0) << name;
        device().run(5s);
        EXPECT_THAT(device().stage.census(), ContainerEq(before)) << name;
    }
    // Taken here because TearDown() would fail on it.
    EXPECT_THAT(device().stage.takeProblems(), ElementsAre(Field(&Problem::detail, HasSubstr("goal"))));
}

TEST_F(Items, OneWhoseMovieCannotBeReadIsDownloadedAgainAtTheNextTapAndPlays)
{
    stroll->goToCatalog("preK");
    tap("Toy_1");
    tap("actHome");
    const std::string stored = content::readFile(inPacks("Toy_Purchase/SWF/c.movie"));
    std::string garbled = stored;
    // An XOR with a value other than zero changes each of these bytes, whatever it was.
    for (std::size_t at = 0; at < 8; ++at)
        garbled[at] = static_cast<char>(garbled[at] ^ 0x5A);
    const std::pair<const char*, std::string> damages[]{
        {"cut", stored.substr(0, stored.size() / 2)}, {"emptied", ""}, {"garbled", garbled}};
    for (const auto& [what, bytes] : damages) {
        content::writeFile(inPacks("Toy_Purchase/SWF/c.movie"), bytes);
        const std::size_t fetches = fetched().size();
        // The first tap finds the damage, marks the icon and fetches nothing; the second downloads
        // the archive once and plays.
        tap("Toy_1");
        EXPECT_TRUE(stroll->canTouch("Toy_1")) << what;
        EXPECT_THAT(marked(), Contains("Toy_1")) << what;
        EXPECT_EQ(fetched().size(), fetches) << what;

        tap("Toy_1");
        EXPECT_THAT(fetched(), ElementsAreArray(std::vector<Matcher<std::string>>(fetches + 1, EndsWith("c.zip"))))
            << what;
        EXPECT_EQ(playing(), "Toy_1") << what;
        EXPECT_EQ(content::readFile(inPacks("Toy_Purchase/SWF/c.movie")), stored) << what;
        tap("actHome");
    }
    EXPECT_THAT(starts, Each("game 1 actHome"));
    // One start before the damage and one after each of the three new downloads.
    EXPECT_THAT(starts, SizeIs(4));

    // A story whose movie cannot be read goes the same way: its folder is removed, and the next tap fetches it.
    stroll->scrollAndTap("LEARNTOREAD_5");
    for (int taps = 1; taps <= 2; ++taps) {
        tap("Tale");
        EXPECT_THAT(fetched(), Contains("Tale.zip").Times(taps));
        EXPECT_THAT(marked(), Contains("Tale"));
        EXPECT_FALSE(std::filesystem::exists(inPacks("Tale")));
    }
}

TEST_F(Items, TheBackKeyAbandonsOneThatIsStillLoading)
{
    stroll->goToCatalog("preK");
    downloadAll();
    // One turn holds both, so the key arrives before the item's driver starts. The packs are
    // stored, so it is not a download that gets stopped.
    device().stage.turn([&] {
        host().catalog.openIcon("Toy_1");
        device().stage.raise(events::backKey);
    });
    device().run(1s);
    EXPECT_THAT(starts, IsEmpty());
    EXPECT_TRUE(stroll->canTouch("Toy_1"));
}

TEST_F(Items, EveryFifthBackPressOpensTheRatePageUntilARatingIsStored)
{
    stroll->goToCatalog("preK");
    std::vector<int> opened;
    // Each round has one press of actHome. From the eleventh on a rating is stored, so the
    // fifteenth opens nothing.
    for (int press = 1; press <= 15; ++press) {
        if (press == 11)
            Store{device().stage.files(), "rateit"}.set("rated", true);
        tap("Toy_1");
        tap("goal");
        tap("actHome");
        if (asked.back() == "rate page")
            opened.push_back(press);
    }
    EXPECT_THAT(opened, ElementsAre(5, 10));
}

} // namespace
} // namespace zunto
