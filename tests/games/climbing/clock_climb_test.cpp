/*
 * Tests the climbing game in which a clock character jumps to the platform with the right kind of
 * word. Nouns are the wrong answers in both the adjective and the verb game, so platformOf tells
 * right from wrong by the noun list alone. The player's frame shows its state: 1 when it stands
 * and 3 after a wrong tap. Tests wait for frame 1 before they go on to the next row.
 */
#include "games/kit/words/parts_of_speech.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using testing::ElementsAre;

/// The first platform of a row that shows a noun, or that does not.
Clip platformOf(Visit& visit, const char* row, bool noun)
{
    // Looks only at platforms now showing and compares membership of the noun list with what is
    // wanted. If none fits it throws, which ends the test instead of tapping an empty clip.
    for (const Clip& platform : visit.child.showing(visit[row], "o?"))
        if ((std::ranges::count(shortNounWordList, visit.child.read(platform)) > 0) == noun)
            return platform;
    throw std::runtime_error{"no such platform"};
}

TEST(ClockClimb, AWrongTapCostsNothingButTheHint)
{
    Visit visit{"MrClockAdjectiveGame"};
    visit.device.run(4s);
    // Drops what was heard in the opening four seconds, so the exact lists below hold only what
    // the taps cause.
    visit.takeHeard();
    visit.child.tap(platformOf(visit, "level11", true));
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Wrong3"));
    EXPECT_EQ(visit["player"].frame(), 3);
    // Longer than the ten seconds after which the hand otherwise comes, so its absence shows that
    // the wrong tap cost the hint.
    visit.device.run(15s);
    EXPECT_EQ(visit["player"].frame(), 1);
    EXPECT_FALSE(visit["tapHand"].visible());

    // A right tap cuts the head-shaking short.
    const Clip right = platformOf(visit, "level11", false);
    // Read before the jump, because the platform is blank once the player has landed.
    const std::string word = visit.child.read(right);
    visit.child.tap(platformOf(visit, "level11", true));
    visit.child.tap(right);
    // The second tap must change nothing: the list below allows each sound of the jump once.
    visit.child.tap(right);
    visit.device.run(3s);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Wrong3", word + "_Voxa", "SfxWindChime16", "Boing1"));
    EXPECT_LT(distance(visit["player"].toRoot(), right.toRoot()), 0.01);
    EXPECT_EQ(visit.child.read(right), "");
}

TEST(ClockClimb, TheHandComesAfterTenSecondsAndLiesOnTheRightPlatform)
{
    for (const Size size : {Size{1024, 768}, {1280, 720}, {1600, 720}}) {
        Visit visit{"MrClockVerbGame", {.size = size}};
        // Two row clips take turns, so the third row is level11 again.
        for (const char* row : {"level11", "level12", "level11"}) {
            const Duration began = visit.elapsed();
            ASSERT_TRUE(visit.child.waitUntil([&] { return visit["tapHand"].visible(); }));
            // Measured from the start of each row, not of the visit, so the wait must begin anew
            // after every landing.
            EXPECT_NEAR(toSeconds(visit.elapsed() - began), 10, 0.1);
            const Clip right = platformOf(visit, row, false);
            EXPECT_TRUE(visit["tapHand"].overlaps(right)) << size.width << " " << row;
            visit.child.tap(right);
            // Lets the jump finish first; otherwise the next row's ten seconds would be measured
            // from the middle of it.
            visit.child.waitUntil([&] { return visit["player"].frame() == 1; });
        }
    }
}

TEST(ClockClimb, ARightTapCutsTheInstructionShort)
{
    // A tap after 100 ms still leaves the second sentence to be heard once, while one after 700 ms
    // keeps it from being spoken. The first sentence is heard once either way.
    for (const auto& [tapAfter, secondSentences] : {std::pair{100ms, 1}, {700ms, 0}}) {
        Visit visit{"MrClockVerbGame"};
        visit.device.run(tapAfter);
        visit.child.tap(platformOf(visit, "level11", false));
        visit.device.run(5s);
        EXPECT_EQ(visit.timesHeard("jump on the verbs_Voxa"), 1);
        EXPECT_EQ(visit.timesHeard("tap on the correct answer_Voxa"), secondSentences);
    }
}

TEST(ClockClimb, TheThirdLandingWinsAndShowsNoFourthRow)
{
    Visit visit{"MrClockVerbGame"};
    visit.child.tap(visit["bg1/bird1"]);
    EXPECT_EQ(visit.timesHeard("BirdChirp*"), 1);
    // Three landing sounds and a standing player mark the moment from which the victory is timed.
    ASSERT_TRUE(visit.playUntil([&] { return visit.timesHeard("Boing1") == 3 && visit["player"].frame() == 1; }));
    // Rows alternate between level11 and level12, so a fourth row would have shown here.
    EXPECT_FALSE(visit["level12"].visible());
    EXPECT_GT(visit["bg1"].y(), 768 + 100) << "the scenery sinks as the clock climbs";
    const Duration landed = visit.elapsed();
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.child.sees(visit["victoryAnimation"]); }));
    EXPECT_NEAR(toSeconds(visit.elapsed() - landed), 1, 0.1);
}

} // namespace
} // namespace zunto
