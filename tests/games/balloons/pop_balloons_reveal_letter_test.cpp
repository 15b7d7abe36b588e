/*
 * Bursts the balloons of a round and checks their number and rows, the hint, the monster at the
 * end and a departure midway. Balloons that the round does not use stay far off to the right, and
 * roundOf leaves them out by their x. The timing matters: the balloons rise first, the hint
 * follows after about a second, and a burst balloon shrinks away before it counts as finished. The
 * tests therefore place their taps by running the device for set times.
 */
#include "tests/playtest/kit/visit.h"

#include <gtest/gtest.h>

#include <set>

namespace zunto {
namespace {

/// The balloons of the round: those that have come into sight.
std::vector<Clip> roundOf(const Visit& visit)
{
    std::vector<Clip> balloons;
    for (int k = 1; k <= 10; ++k) {
        const Clip balloon = visit["bg/balloon_" + std::to_string(k)];
        // Balloons keep the order of their numbers here, so index 0 is the one that the hint
        // points at.
        if (balloon.x() < 5000)
            balloons.push_back(balloon);
    }
    return balloons;
}

TEST(PopBalloonsRevealLetter, RoundsHaveFourToSevenBalloonsInTwoRows)
{
    std::set<std::size_t> counts;
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        Visit visit{"PopBalloonsRevealLetter_3", {.seed = seed}};
        // By now the rise is over, so the heights compared below are those of the rows.
        visit.device.run(1500ms);
        const std::vector<Clip> balloons = roundOf(visit);
        EXPECT_GE(balloons.size(), 4U);
        EXPECT_LE(balloons.size(), 7U);
        counts.insert(balloons.size());
        // The upper row takes the odd balloon: seven give (7 + 1) / 2 = 4 above and 3 below, and
        // four give 2 and 2. The balloon at index top is the first of the lower row, against which
        // the others are measured.
        const std::size_t top = (balloons.size() + 1) / 2;
        for (std::size_t k = 0; k < balloons.size(); ++k) {
            if (k < top)
                EXPECT_LT(balloons[k].y(), balloons[top].y() - 1) << "balloon " << k + 1 << " of " << balloons.size();
            else
                EXPECT_NEAR(balloons[k].y(), balloons[top].y(), 1) << "balloon " << k + 1 << " of " << balloons.size();
        }
    }
    EXPECT_GE(counts.size(), 2U);
}

TEST(PopBalloonsRevealLetter, AnEarlyTapKeepsTheHintAwayAndABurstBalloonTakesNoMoreTaps)
{
    Visit visit{"PopBalloonsRevealLetter_3"};
    visit.device.run(300ms);
    const std::vector<Clip> balloons = roundOf(visit);
    visit.child.tap(balloons[0]); // While it still rises.
    EXPECT_EQ(visit.timesHeard("BalloonBurst2"), 1);
    EXPECT_EQ(balloons[0]["burst"]["balloon_num"].frame(), 3) << "it shows C";
    // The second tap goes to the place of the balloon while its burst has barely begun, and it
    // must not sound again.
    visit.child.tapAt(balloons[0].rootBounds().centre());
    visit.device.run(2s);
    EXPECT_EQ(visit.timesHeard("BalloonBurst2"), 1);
    // The hint's time has long passed by now, so the early tap has called it off for good and not
    // just delayed it.
    EXPECT_FALSE(visit["bg/tapArrow"].visible());
    EXPECT_EQ(balloons[0].scaleX(), 0) << "it has gone";
}

TEST(PopBalloonsRevealLetter, TheHintPointsAtTheFirstBalloonAfterASecondAndGoesAtTheFirstTap)
{
    Visit visit{"PopBalloonsRevealLetter_3"};
    const Clip arrow = visit["bg/tapArrow"];
    // 900 ms and then 300 ms more enclose the second after which the hint appears.
    visit.device.run(900ms);
    EXPECT_FALSE(arrow.visible());
    visit.device.run(300ms);
    ASSERT_TRUE(arrow.visible());
    const std::vector<Clip> balloons = roundOf(visit);
    EXPECT_LT(distance(arrow.position(), balloons[0].position()), balloons[0].width());
    // The hint points at the first balloon but goes at a tap on the second, so it need not be the
    // one pointed at.
    visit.child.tap(balloons[1]);
    EXPECT_FALSE(arrow.visible());
}

TEST(PopBalloonsRevealLetter, TheMonsterComesOnceWhenEveryBurstHasFinished)
{
    Visit visit{"PopBalloonsRevealLetter_7"};
    visit.device.run(1500ms);
    const std::vector<Clip> balloons = roundOf(visit);
    // No time runs between these taps, so the bursts overlap, and the game has to keep count of
    // several at once.
    for (std::size_t k = 0; k + 1 < balloons.size(); ++k)
        visit.child.tap(balloons[k]);
    visit.device.run(3s);
    EXPECT_FALSE(visit["bg/Monster"].visible()) << "one balloon is left";
    // The letter's voice comes once for each burst, and one balloon is still whole.
    EXPECT_EQ(visit.timesHeard("G_Voxa"), int(balloons.size()) - 1);
    visit.child.tap(balloons.back());
    EXPECT_FALSE(visit["bg/Monster"].visible()) << "its burst still runs";
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit["bg/Monster"].visible(); }, 3s));
    EXPECT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }, 10s));
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1);
}

/// Left while the balloons rise, or while a burst one shrinks, the game moves nothing more, and its music, whose load
/// may not have come in yet, never starts.
TEST(PopBalloonsRevealLetter, LeavingMidwayStopsTheRiseTheShrinkAndTheMusic)
{
    // With the 300 ms run further on, the game is left at 600 ms, before the hint's time, or at
    // 1700 ms, 300 ms after a balloon was burst.
    for (const Duration leftAt : {300ms, 1400ms}) {
        Visit visit{"PopBalloonsRevealLetter_4"};
        visit.device.run(leftAt);
        const std::vector<Clip> balloons = roundOf(visit);
        ASSERT_FALSE(balloons.empty());
        if (leftAt > 1s)
            visit.child.tap(balloons.front());
        visit.device.run(300ms);
        visit.leave();
        // Position and scale are both kept, because the rise changes the one and the shrinking the
        // other.
        std::vector<std::pair<Point, double>> left;
        for (const Clip& balloon : balloons)
            left.emplace_back(balloon.position(), balloon.scaleX());
        // Drops what the game itself has played, so that the check at the end judges the time
        // after leaving.
        visit.takeHeard();
        visit.device.run(3s);
        for (std::size_t k = 0; k < balloons.size(); ++k) {
            EXPECT_EQ(balloons[k].position(), left[k].first) << "balloon " << k + 1;
            EXPECT_EQ(balloons[k].scaleX(), left[k].second) << "balloon " << k + 1;
        }
        for (const std::string& heard : visit.takeHeard())
            EXPECT_EQ(heard, "instrumental") << "only the catalog's music comes after the game";
        EXPECT_TRUE(visit.problems().empty());
    }
}

} // namespace
} // namespace zunto
