/*
 * Checks how the balloons rise, burst and come back, and how the fifth burst ends the game. The
 * tests pick their targets with whole, which leaves out burst and low balloons, then press them
 * and compare sounds, positions and the bub and blast clips inside a balloon. The order of presses
 * matters near the end, because a burst takes time and an earlier one may still be playing when
 * the fifth begins.
 */
#include "games/splat/pop_the_abc.h"
#include "tests/games/splat/in_play.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;

std::vector<Clip> whole(Visit& visit)
{
    std::vector<Clip> balloons = inPlay(visit);
    std::erase_if(balloons, [&](const Clip& balloon) {
        // A burst balloon stays visible for a while with its bub hidden, so the clip's own
        // visibility is not enough. The second condition drops those still in the lowest fifth of
        // the screen or below it.
        return !balloon["bub"].visible() || balloon.y() > 0.8 * visit.stage().root().height();
    });
    return balloons;
}

TEST(PopTheABC, BalloonsRiseInTurnFromBelowTheScreenAndOneNobodyTapsLeavesAboveIt)
{
    Visit visit{"PopTheABC_3"};
    const double H = visit.stage().root().height();
    const Clip first = visit["Cjelly1"];
    EXPECT_TRUE(first.visible());
    EXPECT_DOUBLE_EQ(first.y(), 1.1 * H);
    visit.device.runFrames(1);
    EXPECT_DOUBLE_EQ(first.y(), 1.1 * H - H / 60);
    visit.child.wait(1000ms);
    EXPECT_TRUE(visit["Cjelly2"].visible());

    // From 1.1 H to -1.5 H is 2.6 H, or 156 steps of H / 60. The checks before and after the next
    // four frames stand on either side of that step.
    visit.device.runFrames(129);
    EXPECT_TRUE(first.visible());
    visit.device.runFrames(4);
    EXPECT_FALSE(first.visible()) << "it has risen to 1.5 heights above the top";
    EXPECT_DOUBLE_EQ(first.y(), -2 * H);
}

TEST(PopTheABC, ABurstSpeaksTheLetterStaysWhereItIsAndCannotBeTappedAgain)
{
    Visit visit{"PopTheABC_3"};
    ASSERT_TRUE(visit.child.waitUntil([&] { return !whole(visit).empty(); }));
    const Clip balloon = whole(visit).front();
    visit.takeHeard();
    ASSERT_TRUE(visit.child.press(balloon));
    visit.child.release();
    EXPECT_THAT(visit.takeHeard(), UnorderedElementsAre("C_Voxa", "BalloonBurst2"));
    const Point place = balloon.position();
    EXPECT_FALSE(balloon["bub"].visible());
    EXPECT_TRUE(balloon["blast"].visible());

    // Aims at the place and not at the clip, since the balloon is still shown there with its blast
    // playing.
    visit.child.tapAt(balloon.rootBounds().centre());
    EXPECT_THAT(visit.takeHeard(), Not(Contains("BalloonBurst2")));
    EXPECT_EQ(balloon.position(), place) << "it bursts where it is";
    visit.child.wait(1s);
    EXPECT_FALSE(balloon.visible()) << "burst, and waiting for its turn";
}

TEST(PopTheABC, TheFifthBurstIsSilentFreezesAllAndItsEndCelebratesWhileAnEarlierBurstStillEnds)
{
    Visit visit{"PopTheABC_8"};
    ASSERT_TRUE(visit.playUntil([&] { return visit.timesHeard("BalloonBurst2") == 3; }));
    visit.child.release();
    ASSERT_TRUE(visit.child.waitUntil([&] { return whole(visit).size() >= 2; }));
    // Both are chosen before the first press, because a burst balloon drops out of whole and would
    // shift the second place.
    const Clip fourth = whole(visit).at(0);
    const Clip fifth = whole(visit).at(1);
    visit.child.press(fourth);
    visit.child.release();
    // Throws away the fourth burst's sounds, so that the next list belongs to the fifth alone.
    visit.takeHeard();
    visit.child.press(fifth);
    visit.child.release();
    EXPECT_THAT(visit.takeHeard(), ElementsAre("BalloonBurst2")) << "the fifth does not say its letter";

    const std::vector<Clip> frozen = whole(visit);
    const std::vector<Point> places = [&] {
        std::vector<Point> at;
        for (const Clip& balloon : frozen)
            at.push_back(balloon.position());
        return at;
    }();
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit["confity"].visible(); }));
    EXPECT_TRUE(fifth["blast"].atLastFrame());
    EXPECT_FALSE(fourth.visible()) << "the fourth burst has ended, and its balloon waits again";
    for (std::size_t k = 0; k < frozen.size(); ++k)
        EXPECT_EQ(frozen[k].position(), places[k]);
    visit.child.tapAny(frozen);
    EXPECT_EQ(visit.timesHeard("BalloonBurst2"), 5 + 1) << "only the confetti's";

    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }));
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1);
    EXPECT_THAT(inPlay(visit), IsSupersetOf(frozen)) << "no drop has taken them away";
}

TEST(PopTheABC, LeavingDuringTheLastBurstEndsNothing)
{
    Visit visit{"PopTheABC_1"};
    ASSERT_TRUE(visit.playUntil([&] { return visit.timesHeard("BalloonBurst2") == 5; }));
    // Leaves while the fifth burst still plays. Its end would start the celebration, and the five
    // seconds give it ample time to do so.
    visit.leave();
    visit.device.run(5s);
    EXPECT_FALSE(visit.finished());
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 0);
}

} // namespace
} // namespace zunto
