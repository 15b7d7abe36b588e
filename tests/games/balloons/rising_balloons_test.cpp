/*
 * Tests the games in which balloons keep rising: when and where they set off, how many pops end
 * each game, and what a pop near the end of a flight does. Most checks start from inFlight, which
 * is asked afresh on each turn because balloons come and go and the same clips fly again. Flights
 * move by frames while sending goes by the clock, and the slow-device test pulls these two apart.
 */
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

// Waiting balloons stay in the movie but are hidden, so visibility is what tells a flight from a
// spare.
std::vector<Clip> inFlight(const Visit& visit)
{
    std::vector<Clip> balloons = visit.movie().childrenContaining("bub");
    std::erase_if(balloons, [](const Clip& balloon) { return !balloon.visible(); });
    return balloons;
}

TEST(RisingBalloons, OneSetsOffEachSecondInAnotherLaneThanTheLast)
{
    Visit visit{"PopTheShapesBalloons_2"};
    visit.device.run(990ms);
    // Nothing at 990 ms and a balloon at 1010 ms puts the first start at one second. The loop then
    // looks 10 ms after each full second.
    EXPECT_TRUE(inFlight(visit).empty());
    visit.device.run(20ms);
    // No lane has the number -1, so the first balloon passes the comparison.
    int lastLane = -1;
    for (int second = 0; second < 30; ++second, visit.device.run(1s)) {
        // y grows downwards, so the balloon with the greatest y is the lowest and the last sent.
        // The call needs at least one balloon in flight.
        const Clip newest = std::ranges::max(inFlight(visit), {}, &Clip::y);
        EXPECT_THAT(newest.name(), testing::StartsWith("bub2"));
        EXPECT_GT(newest.y(), 768);
        // Three lanes share a width of 1024: x = 512 gives 1.5, cut to lane 1. That lane's centre
        // is 1024 * 3 / 6 = 512, and a balloon may stand about 85 to either side.
        const int lane = int(newest.x() * 3 / 1024);
        // exchange stores the new lane and hands back the one before, so each balloon is compared
        // with its predecessor.
        EXPECT_NE(std::exchange(lastLane, lane), lane);
        EXPECT_NEAR(newest.x(), 1024 * (2 * lane + 1) / 6.0, 1024 / 12.0);
    }
}

TEST(RisingBalloons, EachGameEndsOnItsOwnCount)
{
    struct Case {
        const char* item;
        const char* pop;
        int pops;
        const char* celebration;
    };
    const Case cases[] = {
        {"PopTheShapesBalloons_1", "triangle_Voxa", 10, "confity"},
        {"PopTheSightWords", "BalloonBurst?", 10, "victoryAnimationEnd"},
        {"PopTheAnimals_3", "sheep_Voxa", 5, "blackScreen"},
    };
    for (const Case& c : cases) {
        Visit visit{c.item};
        visit.child.pause = 1200ms;
        ASSERT_TRUE(visit.playUntil([&] { return visit[c.celebration].visible(); })) << c.item;
        // Counted on the turn the celebration first shows, so a game that ends a pop early or late
        // fails here.
        EXPECT_EQ(visit.timesHeard(c.pop), c.pops) << c.item;
        // Not every movie has a score, and a clip that was not found tests as false.
        if (const Clip score = visit.movie().find("scoretxt")) {
            EXPECT_EQ(score.field("txt").text(), "Score :  55");
        }
    }
}

TEST(RisingBalloons, ABalloonCountsOnceAFlightAndSpeaksItsOwnWord)
{
    Visit visit{"PopTheSightWords"};
    const Clip balloon = visit["bub24"];
    // The wait is long because this one balloon must first be chosen to fly and then climb above y
    // = 400.
    ASSERT_TRUE(visit.child.waitUntil([&] { return balloon.visible() && balloon.y() < 400; }, 10min));
    // Both taps land on the same spot with no time run between them. The second meets a balloon
    // already popped, so the score must read 5 and the word be heard once.
    visit.device.tap(balloon.toRoot());
    visit.device.tap(balloon.toRoot());
    EXPECT_EQ(visit.timesHeard("in"), 1);
    EXPECT_EQ(visit["scoretxt"].field("txt").text(), "Score :  5");
}

TEST(RisingBalloons, AnAnimalPoppedAtTheVeryTopStillCounts)
{
    Visit visit{"PopTheAnimals_1"};
    for (int pop = 0; pop < 5; ++pop) {
        Clip last;
        ASSERT_TRUE(visit.child.waitUntil([&] {
            // The highest frame belongs to the balloon furthest along its flight. It is kept in
            // last, so the tap below goes to the very balloon that met the condition.
            last = std::ranges::max(inFlight(visit), {}, &Clip::frame);
            return last["bub"].visible() && last.frame() == last.frameCount() - 20;
        }));
        visit.device.tap(visit.child.reach(last).value());
    }
    EXPECT_TRUE(visit.child.waitUntil([&] { return visit["confity"].visible(); }, 2s));
}

TEST(RisingBalloons, AnAnimalFreedBeforeItsBurstEndsFliesOnWhenSentAgain)
{
    // On a device that draws only ten frames a second the rides take twice as long, while balloons are still sent
    // by the clock. Popped at the last moment that it can be reached, a balloon is freed while its burst plays, and
    // sent again before that burst ends. The burst's end must leave the new flight alone, and still count.
    int sentDuringBurst = 0; // Turns on which a popped balloon flew again while its burst still played.
    // Turns on which a balloon that was whole a turn ago has vanished in mid-flight, as it would
    // if an old burst's end hid the new flight.
    int hiddenInFlight = 0;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        Visit visit{"PopTheAnimals_2", {.seed = seed}};
        visit.stage().setFrameRate(10);
        std::vector<Clip> bursting;
        std::vector<std::pair<Clip, int>> flying; // Whole balloons and their frames on the last turn.
        visit.onTurn = [&] {
            // Leaving at the end of a ride is normal, so the last frames are exempt: of 100
            // frames, a balloon last seen at 96 counts as lost and one at 97 does not.
            for (const auto& [balloon, frame] : flying)
                hiddenInFlight += !balloon.visible() && frame < balloon.frameCount() - 3 ? 1 : 0;
            // Finished bursts go first, so that a balloon sent again after its burst is not
            // counted below.
            std::erase_if(bursting, [](const Clip& balloon) { return balloon["blast"].atLastFrame(); });
            flying.clear();
            for (const Clip& balloon : inFlight(visit)) {
                // A popped balloon's clip stays visible for the burst while its bub is hidden, so
                // this leaves the whole ones.
                if (!balloon["bub"].visible())
                    continue;
                flying.emplace_back(balloon, balloon.frame());
                sentDuringBurst += std::ranges::count(bursting, balloon);
            }
        };
        for (int pop = 0; pop < 5; ++pop) {
            Clip late;
            ASSERT_TRUE(visit.child.waitUntil(
                [&] {
                    for (const Clip& balloon : inFlight(visit)) {
                        // Accepts the last nine frames only, from 91 on if there are 100, and only
                        // while the child can still reach the balloon.
                        if (balloon["bub"].visible() && balloon.frame() >= balloon.frameCount() - 9 &&
                            visit.child.reach(balloon))
                            late = balloon;
                    }
                    return bool(late);
                },
                2min));
            visit.device.tap(*visit.child.reach(late));
            bursting.push_back(late);
        }
        EXPECT_TRUE(visit.child.waitUntil([&] { return visit["confity"].visible(); }, 10s));
    }
    // Without such a case the next check would pass without having tested anything.
    EXPECT_GT(sentDuringBurst, 0) << "no balloon was sent again during its burst";
    EXPECT_EQ(hiddenInFlight, 0);
}

TEST(RisingBalloons, SpawningPausesInTheBackgroundOnlyOnAnArmDevice)
{
    for (const bool arm : {false, true}) {
        Visit visit{"PopTheShapesBalloons_1", {.armProcessor = arm}};
        visit.stage().setActive(false);
        visit.device.run(2500ms);
        // In 2.5 seconds balloons are due at one and two seconds, so two are up where sending goes
        // on and none where it pauses.
        EXPECT_EQ(inFlight(visit).size(), arm ? 0U : 2U);
    }
}

} // namespace
} // namespace zunto
