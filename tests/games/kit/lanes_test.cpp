/*
 * Checks how Lanes picks a lane, places a flyer at the entry edge, moves it on each frame and
 * takes it back at the exit. Flyers are added to a waiting pool, sent into play, and return to the
 * pool when they leave or are recalled. Sizes are chosen so that every position can be worked out
 * by hand: a 1000 x 600 screen and square flyers of 50.
 */
#include "games/kit/lanes.h"
#include "platform/headless/headless_device.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using testing::IsEmpty;

constexpr Size screen{1000, 600};
constexpr double side = 50;

class Flyers : public testing::Test {
protected:
    Clip flyer() const
    {
        return scope.addToRoot(device.stage.makeClip().drawRect({0, 0, side, side}, Colour::rgb(0x336699)));
    }

    HeadlessDevice device{{.size = screen}};
    // Mutable so that the const flyer() can add clips to it.
    mutable Scope scope{device.stage, "lanes"};
};

TEST_F(Flyers, SetOffInTheirBandsMoveEachFrameAndLeaveAtTheExit)
{
    // Speed is a share of the screen's height whichever way the flyer heads: 0.1 x 600 gives 60,
    // also to the left. A band reaches before and after its centre in flyer sizes, so 200 with
    // {0.5, 0.5} gives x from 175 to 225, and 800 with {1, 0} gives 750 to 800. With true as its
    // third value it is a share of the screen: 500 less and plus 100. Without bands the flyer sits
    // on the line itself, 100 or 300.
    const struct {
        const char* way;
        LaneRules rules;
        Rect entries; ///< Where a flyer may set off.
        Point step;
        // Falling from -50, a flyer is at 610 after 11 moves and is found past 600 at the start of
        // frame 12. Rising from 600, it reaches -60 on move 22 and, tested after the move, leaves
        // on that same frame.
        int frames; ///< Until it has left.
    } cases[] = {
        {"falling",
         {.heading = Heading::Down,
          .centres = {200, 800},
          .bands = {{0.5, 0.5}, {1, 0}},
          .speed = 0.1,
          .entry = {.flyers = -1},
          .exit = Reach{.roots = 1}},
         {175, -50, 625, 0},
         {0, 60},
         12},
        {"rising, tested after the move",
         {.heading = Heading::Up,
          .centres = {500},
          .bands = {{0.1, 0.1, true}},
          .speed = 0.05,
          .entry = {.screens = 1},
          .exit = Reach{.flyers = -1},
          .order = Order::MoveThenTest},
         {400, 600, 200, 0},
         {0, -30},
         22},
        {"to the left, along a lane's line",
         {.heading = Heading::Left, .centres = {100, 300}, .speed = 0.1, .entry = {.screens = 1.5}, .exit = Reach{}},
         {1500, 100, 0, 200},
         {-60, 0},
         26},
    };
    for (const auto& [way, rules, entries, step, frames] : cases) {
        Random& random = device.stage.random();
        Lanes lanes{scope, random, screen, rules};
        std::vector<Clip> left;
        for (int k = 0; k < 20; ++k)
            lanes.add(flyer());
        lanes.fly({}, [&left](const Clip& gone) { left.push_back(gone); });
        for (int k = 0; k < 20; ++k) {
            const Clip sent = lanes.send();
            ASSERT_TRUE(sent) << way;
            EXPECT_TRUE(sent.visible()) << way;
            const Point at = sent.position();
            EXPECT_TRUE(at.x >= entries.x && at.x <= entries.x + entries.width) << way << " x " << at.x;
            EXPECT_TRUE(at.y >= entries.y && at.y <= entries.y + entries.height) << way << " y " << at.y;
        }
        EXPECT_FALSE(lanes.send()) << way << ": all are in play";

        // Taken now, as the list is empty once the flyers have left.
        const Clip oldest = lanes.inPlay().front();
        const Point start = oldest.position();
        device.runFrames(1);
        EXPECT_NEAR(oldest.x() - start.x, step.x, 1e-9) << way;
        EXPECT_NEAR(oldest.y() - start.y, step.y, 1e-9) << way;
        // One frame has run already, so this stops one short of the exit, where all must still be
        // in play.
        device.runFrames(frames - 2);
        EXPECT_THAT(left, IsEmpty()) << way;
        device.runFrames(1);
        EXPECT_EQ(left.size(), 20U) << way;
        EXPECT_FALSE(oldest.visible()) << way;
        EXPECT_TRUE(lanes.waiting(oldest)) << way;
        // Stops the lanes while `left`, which their callback refers to, still exists; it is
        // destroyed before `lanes`.
        lanes.halt();
    }
}

TEST_F(Flyers, TakeAnotherLaneThanTheLastUnlessAnyWillDo)
{
    // Two lanes make the rule plain: avoiding the last one means strict alternation, while 40 even
    // draws without a single repeat are all but impossible.
    for (const LaneDraw draw : {LaneDraw::OtherThanLast, LaneDraw::Any}) {
        Lanes lanes{scope, device.stage.random(), screen, {.heading = Heading::Down, .centres = {1, 2}, .draw = draw}};
        int repeats = 0;
        std::optional<int> before;
        for (int k = 0; k < 40; ++k) {
            lanes.send(); // Nothing waits, and the lane is drawn all the same.
            repeats += lanes.lastLane() == before;
            before = lanes.lastLane();
        }
        EXPECT_EQ(repeats == 0, draw == LaneDraw::OtherThanLast);
    }
}

TEST_F(Flyers, AChosenFlyerIsPreparedBeforeItIsPlacedAndNeverSentTwice)
{
    Lanes lanes{
        scope,
        device.stage.random(),
        screen,
        {.heading = Heading::Right, .centres = {100, 400}, .entry = {.flyers = -1}, .park = Reach{.screens = 2}}};
    const Clip one = flyer();
    lanes.add(one);
    const auto doubled = [](const Clip& sent) { sent.setScale(2); };
    EXPECT_EQ(lanes.send(one, 1, doubled), one);
    // The flyer was doubled to 100 wide before it was placed, so one flyer's width outside the
    // edge is -100, not -50. Lane 1 is the second centre, 400.
    EXPECT_EQ(one.position(), (Point{-2 * side, 400}));
    EXPECT_FALSE(lanes.send(one, 0));
    // The refused send asked for lane 0 and must not have recorded it.
    EXPECT_EQ(lanes.lastLane(), 1);
    lanes.recall(one);
    EXPECT_FALSE(one.visible());
    EXPECT_THAT(lanes.inPlay(), IsEmpty());
    EXPECT_FALSE(lanes.send(flyer(), 0)) << "a flyer that was never added";
}

TEST_F(Flyers, AFlyerSentInTurnWhileInPlayStartsAgainButIsListedOnceAndOnlyWhileAnyWaits)
{
    Lanes lanes{scope,
                device.stage.random(),
                screen,
                {.heading = Heading::Down, .centres = {100, 400}, .speed = 0.01, .entry = {.flyers = -1}}};
    const Clip one = flyer();
    const Clip other = flyer();
    lanes.add(one);
    lanes.add(other);
    lanes.fly();
    ASSERT_EQ(lanes.sendInTurn(one), one);
    device.runFrames(10);
    EXPECT_EQ(lanes.sendInTurn(one), one) << "another still waits";
    EXPECT_EQ(one.y(), -side);
    EXPECT_THAT(lanes.inPlay(), testing::ElementsAre(one));
    device.runFrames(1);
    // At 0.01 x 600 the step is 6, giving -44; a flyer listed twice would be at -38.
    EXPECT_DOUBLE_EQ(one.y(), -side + 6) << "moved once on a frame, not once for each listing";

    ASSERT_EQ(lanes.sendInTurn(other), other);
    const std::optional<int> lane = lanes.lastLane();
    EXPECT_FALSE(lanes.sendInTurn(one)) << "none waits";
    EXPECT_NE(lanes.lastLane(), lane) << "the lane is drawn all the same";
    EXPECT_NE(one.y(), -side);
}

} // namespace
} // namespace zunto
