/*
 * Plays the MrClock items with the kit's simulated child and checks the letters on the platforms,
 * the sounds, the ending and a departure midway. platformsOf reads the scene afresh and splits the
 * lettered platforms into the right one and the wrong ones, whose clips the tests then tap. Three
 * lettered platforms mean that a turn is on, and the player back on frame 1 after a tap means that
 * the jump is over. takeHeard empties the list that it returns, so it is called before a step
 * whose own sounds matter, while timesHeard counts over the whole visit.
 */
#include "games/kit/words/letters.h"
#include "tests/playtest/kit/inspection.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The platforms of the row that is being played, by what they show.
struct Platforms {
    // Stays an empty clip when no platform shows the letter.
    Clip right;
    std::vector<Clip> wrong;
    std::vector<std::string> letters;
};

// Looks in both rows, since either may hold the platforms in play. A letter on two platforms
// leaves the last of them as the right one and neither among the wrong: E, E and B give three
// letters but one wrong platform, which a check of both sizes catches.
Platforms platformsOf(Visit& visit, const std::string& letter)
{
    Platforms found;
    for (const char* row : {"level11", "level12"})
        for (const Clip& platform : visit.child.showing(visit[row], "o?")) {
            const std::string shown = visit.child.read(platform);
            // Platforms without a letter are left out, so the number of letters tells whether a
            // row is up: three during a turn, none after the last.
            if (shown.empty())
                continue;
            found.letters.push_back(shown);
            if (shown == letter)
                found.right = platform;
            else
                found.wrong.push_back(platform);
        }
    return found;
}

TEST(LetterClock, EveryTurnShowsTheLetterOnceBesideTwoOthersFromBToY)
{
    for (const auto& [item, letter] :
         {std::pair{"MrClock_1", "A"}, {"MrClock_2", "B"}, {"MrClock_13", "M"}, {"MrClock_26", "Z"}}) {
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            Visit visit{item, {.seed = seed}};
            for (int turn = 0; turn < 4; ++turn) {
                // The result of the wait is not looked at; if it runs out, the assertion on three
                // letters below reports the item.
                visit.child.waitUntil([&] { return platformsOf(visit, letter).letters.size() == 3; });
                const Platforms row = platformsOf(visit, letter);
                ASSERT_EQ(row.letters.size(), 3u) << item;
                ASSERT_TRUE(row.right) << item;
                ASSERT_EQ(row.wrong.size(), 2u) << item;
                EXPECT_NE(row.letters[0], row.letters[1]);
                EXPECT_NE(row.letters[1], row.letters[2]);
                EXPECT_NE(row.letters[0], row.letters[2]);
                for (const Clip& wrong : row.wrong) {
                    const std::string shown = visit.child.read(wrong);
                    // The bounds are strict, so B and Y pass while A and Z fail; those two may
                    // appear only as the letter asked for.
                    EXPECT_TRUE(shown > "A" && shown < "Z") << item << " offers " << shown;
                }
                EXPECT_EQ(visit.child.read(visit["player"]), letter) << "the badge";
                visit.child.tap(row.right);
                // Without this wait the next round could read the row that has just been played.
                visit.child.waitUntil([&] { return visit["player"].frame() == 1; });
            }
        }
    }
}

TEST(LetterClock, EachWrongPlatformTakesOneTapATurn)
{
    Visit visit{"MrClock_5"};
    // Six seconds let the opening sounds pass, so that the list emptied below goes on to hold just
    // the sounds of the taps.
    visit.device.run(6s);
    const Platforms row = platformsOf(visit, "E");
    visit.takeHeard();
    for (const Clip& wrong : row.wrong) {
        visit.child.tap(wrong);
        visit.child.tap(wrong);
        EXPECT_EQ(wrong.frame(), 27);
    }
    // Four taps on two platforms give two sounds, so the second tap on a platform does nothing.
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Wrong", "Wrong"));
    EXPECT_EQ(visit.child.read(visit["player"]), "E") << "the badge, also on the sorry clock";

    visit.child.tap(row.right);
    visit.device.run(3s);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("E_Voxa", "SfxWindChime16", "Boing1", "SfxComputerError5"));

    // The row comes round again with every platform live.
    ASSERT_TRUE(visit.playUntil([&] { return visit.timesHeard("Boing1") == 2 && visit["player"].frame() == 1; }));
    visit.device.run(1s);
    const Platforms again = platformsOf(visit, "E");
    ASSERT_EQ(again.wrong.size(), 2u);
    visit.takeHeard();
    visit.child.tap(again.wrong.front());
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Wrong"));
}

TEST(LetterClock, ARightTapCutsTheInstructionShortButNotItsOwnLetter)
{
    for (const auto& [tapAfter, letters] : {std::pair{100ms, 2}, {700ms, 1}}) {
        Visit visit{"MrClock_5"};
        visit.device.run(tapAfter);
        visit.child.tap(platformsOf(visit, "E").right);
        visit.device.run(6s);
        EXPECT_EQ(visit.timesHeard("Jump on the letter ______Voxa"), 1);
        EXPECT_EQ(visit.timesHeard("E_Voxa"), letters) << toSeconds(tapAfter);
    }
}

TEST(LetterClock, TheFourthLandingEndsInConfettiOverTheDimmedScene)
{
    Visit visit{"MrClock_20"};
    // The sound counts the landings and the frame says that the player stands again; the checks
    // below need both.
    ASSERT_TRUE(visit.playUntil([&] { return visit.timesHeard("Boing1") == 4 && visit["player"].frame() == 1; }));
    EXPECT_TRUE(platformsOf(visit, "T").letters.empty()) << "no fifth turn";
    visit.takeHeard();
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.child.sees(visit["blackScreen"]); }));
    EXPECT_THAT(visit.takeHeard(), ElementsAre("brilliant_Voxa", "BalloonBurst2", "Cheerkids1"));
    // Children count from 0 and the higher ones lie on top: of 10 children the confetti has to be
    // number 9 and the dimmer number 8.
    const int children = visit.movie().childCount();
    EXPECT_EQ(visit["confity"].index(), children - 1);
    EXPECT_EQ(visit["blackScreen"].index(), children - 2);
    EXPECT_TRUE(visit["blackScreen"].visible()) << "the scene is dimmed under the confetti";
    EXPECT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }));
}

/// The sky reaches above the highest that the scenery sinks to, at the squarest screen, where it sinks the furthest.
TEST(LetterClock, TheSkyStillCoversTheTopOnceTheLastScrollIsOver)
{
    Visit visit{"MrClock_12", {.size = {1024, 768}}};
    ASSERT_TRUE(visit.playUntil([&] { return visit.timesHeard("Boing1") == 4 && visit["player"].frame() == 1; }));
    visit.child.wait(950ms);
    // The edges are judged between the last landing and the dimming, because a dimmer already up
    // could cover a gap in the sky.
    ASSERT_FALSE(visit.child.sees(visit["blackScreen"]));
    EXPECT_THAT(bareEdges(visit.stage()), IsEmpty());
}

/// The scroll and the back button's slide-in stop with the game.
TEST(LetterClock, LeavingInTheMiddleOfAnythingLeavesNothingBehind)
{
    for (const Duration when : {200ms, 0ms}) {
        Visit visit{"MrClock_3"};
        visit.device.run(when);
        // Zero picks the second case, which plays on to the second landing first. With 200ms the
        // visit is left 1.2 seconds after its start.
        if (when == 0ms) {
            ASSERT_TRUE(visit.playUntil([&] { return visit.timesHeard("Boing1") == 2; }));
        }
        visit.device.run(1s); // Into the scroll, or the back button's slide-in.
        visit.leave();
        visit.device.run(3s);
        EXPECT_THAT(visit.problems(), testing::IsEmpty());
        EXPECT_FALSE(visit.finished());
    }
}

} // namespace
} // namespace zunto
