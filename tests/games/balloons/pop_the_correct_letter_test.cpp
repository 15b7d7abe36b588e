/*
 * Plays the letter-popping game with simulated presses and checks its sounds, banner text, balloon
 * heights and ending. The helpers collect the six balloons and read the letter on each. The tests
 * move the device clock on between presses, because the same press counts for nothing during the
 * rise and pops a balloon or earns a scolding later.
 */
#include "tests/games/balloons/second_start.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace zunto {
namespace {

using testing::Contains;
using testing::Not;

std::vector<Clip> balloonsOf(const Visit& visit)
{
    std::vector<Clip> balloons;
    for (int k = 1; k <= 6; ++k)
        balloons.push_back(visit["Balloon" + std::to_string(k)]);
    return balloons;
}

std::string letterOn(const Clip& balloon)
{
    return balloon["Inside1"]["Inside2"].field("balloonText").text();
}

TEST(PopTheCorrectLetter, PressesDuringTheRiseDoNothingAndWrongOnesNeverCount)
{
    Visit visit{"PopTheCorrectLetter_3"};
    visit.device.run(100ms);
    const std::vector<Clip> balloons = balloonsOf(visit);
    // With at least four of six showing C, the loop that later holds one back still has three to
    // pop.
    EXPECT_GE(std::ranges::count_if(balloons, [](const Clip& b) { return letterOn(b) == "C"; }), 4);
    for (const Clip& balloon : balloons)
        visit.child.press(balloon);
    visit.child.release();
    // Counts cannot be negative, so a sum of zero shows that neither sound was played.
    EXPECT_EQ(visit.timesHeard("BalloonBurst2") + visit.timesHeard("UhohLady1"), 0);

    visit.device.run(1s);
    const auto wrong = std::ranges::find_if(balloons, [](const Clip& b) { return letterOn(b) != "C"; });
    // A deal may show C on all six, and then there is no wrong balloon to try.
    if (wrong != balloons.end()) {
        for (int press = 0; press < 3; ++press) {
            visit.child.tap(*wrong);
            visit.device.run(1s);
        }
        EXPECT_EQ(visit.timesHeard("UhohLady1"), 3);
        EXPECT_TRUE(wrong->visible());
    }
    std::vector<Clip> right = balloons;
    std::erase_if(right, [](const Clip& b) { return letterOn(b) != "C"; });
    // Stops one short of the end: with four right balloons it taps 0, 1 and 2, and the game must
    // not end yet.
    for (std::size_t k = 0; k + 1 < right.size(); ++k)
        visit.child.tap(right[k]);
    visit.device.run(3s);
    EXPECT_FALSE(visit["confity"].visible());
    // The letter is heard once more than the balloons popped so far: three pops out of four give
    // four.
    EXPECT_EQ(visit.timesHeard("C_Voxa"), int(right.size()));
    // Two quick presses: the burst moves on, and the ending follows the last one's burst.
    visit.child.tap(right.back());
    EXPECT_FALSE(visit["confity"].visible());
    EXPECT_TRUE(visit.playUntil([&] { return visit.finished(); }, 30s));
}

TEST(PopTheCorrectLetter, ZedAsksForZAndSpeaksZed)
{
    // No catalog lists zed: the driver plays it on a fresh copy of a listed item's movie.
    Visit visit{"PopTheCorrectLetter_1"};
    // startAgain empties the list of heard sounds before the second game begins, so the checks
    // below are not met by the first game's opening. The result also owns that game and must live
    // until the end of the test.
    const SecondStart zed = startAgain(visit, "ABCGamesASFILES.PopTheCorrectLetter", 27);
    const Clip& movie = zed.movie;
    visit.device.run(6s);
    EXPECT_EQ(movie["Problem"].field("queText").text(), "Pop all the Z's");
    EXPECT_THAT(visit.heard(), Contains("ZED_voxa"));
    EXPECT_THAT(visit.heard(), Not(Contains("Z_Voxa")));
}

TEST(PopTheCorrectLetter, ADealOnAScreenTooShortToClearStillCompletes)
{
    // At this size no resting height clears the banner and the balloon before; the deal takes one anyway.
    Visit visit{"PopTheCorrectLetter_5", {.size = {2400, 400}}};
    visit.device.run(1500ms);
    for (const Clip& balloon : balloonsOf(visit)) {
        EXPECT_TRUE(balloon.visible());
        // On a screen 400 high the resting band runs from 160 to 320, with one unit of slack at
        // each end.
        EXPECT_GE(balloon.y(), 0.4 * 400 - 1);
        EXPECT_LE(balloon.y(), 0.8 * 400 + 1);
    }
}

} // namespace
} // namespace zunto
