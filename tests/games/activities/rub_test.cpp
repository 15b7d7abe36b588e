/*
 * Rubs spots, drops and growing pictures with a held tool, one move event at a time, and checks
 * what a single move changes. The Hand struct takes the tool, steers its rubbing area onto a
 * point, and nudges it in place to repeat the effect. To reach an ending quickly, the tests set
 * the other targets to their final state and leave one step to do. Since that step completes the
 * game within the move, the ending is timed from the start of the latest sound.
 */
#include "games/activities/contract.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;
namespace rub = activities::rub;

/// Holds the tool, and moves it one event at a time.
struct Hand {
    // The tool is looked up inside the named picture, which is the usual one unless a game, like
    // CleanPig, keeps its tool elsewhere.
    explicit Hand(Visit& visit, std::string_view picture = rub::picture)
        : visit(visit), tool(visit[std::string{picture} + "/" + rub::tool])
    {
    }

    // Must come before the other moves, as it gives the finger its starting point; taking the tool
    // again starts from where the tool lies now.
    void take()
    {
        finger = tool.toRoot(); // The tool's origin lies on its handle.
        visit.device.press(finger);
    }
    /// One move, after which the middle of the rubbing area lies on the point.
    void bringAreaTo(Point point)
    {
        // The area is not under the finger, so the finger moves by what the area still lacks. With
        // the area's middle at (300, 400) and a point at (350, 380), it moves by (50, -20), and
        // the tool brings the area along.
        finger = finger + (point - tool[rub::area].rootBounds().centre());
        visit.device.move(finger);
    }
    /// One move of a point's width, which stays where it was.
    void nudge()
    {
        // The steps alternate between +1 and -1 in x, starting with +1, so two nudges bring the
        // finger back. However many are made, the area hardly leaves its spot while each one is
        // still a move event.
        finger = finger + Point{nudges++ % 2 ? -1.0 : 1.0, 0};
        visit.device.move(finger);
    }
    // Leaves the stored finger position as it was, so a new take is needed before steering again.
    void letGoAt(Point point)
    {
        visit.device.move(point);
        visit.device.release(point);
    }

    // Only a reference, so the visit must outlive the hand.
    Visit& visit;
    Clip tool;
    Point finger;
    int nudges = 0;
};

TEST(BrushThrough, EachMoveOverASpotTakesOneStepOfItsMudAndTheScrubStopsWithTheFinger)
{
    Visit visit{"car_scrub"};
    Hand hand{visit};
    const Clip spot = visit["bg/ccontent/_target3"];
    const Point home = hand.tool.position();
    visit.takeHeard();

    hand.take();
    hand.bringAreaTo(spot.rootBounds().centre());
    EXPECT_DOUBLE_EQ(spot.alpha(), 0.98);
    // The move onto the spot took the first 0.02; four nudges bring it to 1 - 5 * 0.02 = 0.9.
    // Repeated subtraction leaves rounding errors, hence the small tolerance.
    for (int move = 0; move < 4; ++move)
        hand.nudge();
    EXPECT_NEAR(spot.alpha(), 0.9, 1e-9);
    EXPECT_EQ(visit.timesHeard("scrub scrub"), 1) << "started again while it still sounds";

    // Held still, the spot keeps its mud, and the scrub plays out.
    visit.device.run(1s);
    EXPECT_NEAR(spot.alpha(), 0.9, 1e-9);
    EXPECT_FALSE(visit.sounding("scrub scrub"));
    hand.nudge();
    EXPECT_EQ(visit.timesHeard("scrub scrub"), 2);
    EXPECT_TRUE(visit.sounding("scrub scrub"));

    hand.letGoAt(hand.finger);
    EXPECT_FALSE(visit.sounding("scrub scrub"));
    EXPECT_EQ(hand.tool.position(), home);
    EXPECT_FALSE(hand.tool[rub::area].visible());
}

TEST(RubEngine, AReleaseOverTheHostsButtonsPutsTheToolBack)
{
    // One scrubbing and one growing item, since both kinds of game must put the tool back.
    for (const char* item : {"car_scrub", "flower_grow"}) {
        Visit visit{item};
        Hand hand{visit};
        const Point home = hand.tool.position();
        hand.take();
        // Stops 200 points short of the button on both axes, so the tool is truly away from home
        // before the release lands on the button.
        hand.bringAreaTo(visit.stage().root()["actHome"].rootBounds().centre() + Point{200, 200});
        hand.letGoAt(visit.stage().root()["actHome"].rootBounds().centre());
        EXPECT_EQ(hand.tool.position(), home) << item;
        EXPECT_EQ(hand.tool.frame(), 1) << item;
        EXPECT_FALSE(hand.tool[rub::area].visible()) << item;

        // Taken again, it follows the finger as before.
        hand.take();
        hand.bringAreaTo(home + Point{-300, 0});
        EXPECT_NE(hand.tool.position(), home) << item;
    }
}

TEST(BrushThrough, TheLastSpotEndsPlayInItsMoveAndTheToolIsLetGo)
{
    Visit visit{"elephant_scrub"};
    Hand hand{visit};
    // Four of the five spots are already clean, and the third keeps 0.02, just the step one move
    // takes. The first touch therefore finishes the game.
    for (const int j : {1, 2, 4, 5})
        visit["bg/ccontent"].child(rub::target, j).setAlpha(0);
    const Clip last = visit["bg/ccontent/_target3"].setAlpha(0.02);
    EXPECT_FALSE(visit["bg/final"].visible());

    hand.take();
    hand.bringAreaTo(last.rootBounds().centre());
    const Duration completed = visit.device.audio.played().back().startedAt;
    EXPECT_FALSE(hand.tool.visible());
    EXPECT_TRUE(visit["bg/final"].visible());
    EXPECT_FALSE(visit.stage().root()["actHome"].visible());
    // The word alone is playing, so the scrub must have been cut off in the same move that
    // finished the last spot.
    EXPECT_THAT(visit.device.audio.playing(), ElementsAre("elephant"));

    // The finger is still down, but the tool no longer follows it.
    const Point left = hand.tool.position();
    hand.bringAreaTo(last.rootBounds().centre() + Point{-200, 0});
    EXPECT_EQ(hand.tool.position(), left);
    hand.letGoAt(hand.finger);

    ASSERT_TRUE(visit.device.runUntil([&] { return visit["cover"].visible(); }));
    EXPECT_EQ(visit.stage().now() - completed, 2400ms);
    EXPECT_THAT(visit.problems(), IsEmpty());
}

TEST(BrushThrough, ATouchedDropFallsAndIsGoneAtItsLastFrame)
{
    Visit visit{"dog_scrub"};
    Hand hand{visit};
    const Clip drop = visit["bg/ccontent/_fall2"];
    // The drop rests until the area reaches it, then plays by itself and hides at the end. Its
    // neighbour stays, which shows that only the touched one falls.
    EXPECT_FALSE(drop.playing());
    hand.take();
    hand.bringAreaTo(drop.rootBounds().centre());
    EXPECT_TRUE(drop.playing());
    ASSERT_TRUE(visit.device.runUntil([&] { return !drop.visible(); }, 2s));
    EXPECT_TRUE(visit["bg/ccontent/_fall1"].visible());
}

TEST(DragToPlay, EachMoveStepsAPictureOnAndItsLabelSpeaksWithoutPilingUp)
{
    Visit visit{"purple_grow"};
    Hand hand{visit};
    const Clip pig = visit["bg/_target1"];
    const Clip pear = visit["bg/_target2"];
    visit.takeHeard();

    hand.take();
    EXPECT_EQ(hand.tool.frame(), 2);
    hand.bringAreaTo(pig.rootBounds().centre());
    EXPECT_EQ(pig.frame(), 2);
    EXPECT_EQ(pear.frame(), 1);
    // One nudge moves the pig one frame. Its label is passed once on the way, so its name is heard
    // once, and a nudge beyond the end neither wraps the frame nor speaks again.
    while (pig.frame() < pig.frameCount())
        hand.nudge();
    EXPECT_EQ(visit.timesHeard("pig"), 1);
    hand.nudge();
    EXPECT_EQ(pig.frame(), pig.frameCount());

    // A picture that stands on its label speaks at each move, but never over itself.
    pear.gotoAndStop(25);
    hand.bringAreaTo(visit["bg/_target3"].rootBounds().centre() + Point{0, -150});
    for (int move = 0; move < 10; ++move)
        hand.nudge();
    EXPECT_EQ(visit.timesHeard("pear"), 1);
    // Ten moves gave one sound because it was still playing; once it has ended, a single move
    // starts it again. Letting go then cuts it short.
    ASSERT_TRUE(visit.device.runUntil([&] { return !visit.sounding("pear"); }, 5s));
    hand.nudge();
    EXPECT_EQ(visit.timesHeard("pear"), 2);
    hand.letGoAt(hand.finger);
    EXPECT_FALSE(visit.sounding("pear"));
    EXPECT_EQ(hand.tool.frame(), 1);
}

TEST(DragToPlay, TheLastPictureToReachItsEndSpeaksTheWordAndTheEndScreenFollows)
{
    Visit visit{"flower_grow"};
    Hand hand{visit};
    // Two pictures are put on frame 30 and the last on 29, so the one move over it brings it level
    // with them and completes the game.
    for (const int j : {1, 2})
        visit["bg"].child(rub::target, j).gotoAndStop(30);
    const Clip last = visit["bg/_target3"].gotoAndStop(29);
    hand.take();
    hand.bringAreaTo(last.rootBounds().centre());
    const Duration completed = visit.device.audio.played().back().startedAt;
    EXPECT_FALSE(hand.tool.visible());
    EXPECT_THAT(visit.device.audio.playing(), ElementsAre("flower"));
    ASSERT_TRUE(visit.device.runUntil([&] { return visit["cover"].visible(); }));
    EXPECT_EQ(visit.stage().now() - completed, 2400ms);
    EXPECT_THAT(visit.problems(), IsEmpty());
}

TEST(CleanPig, MudGoesSlowlyAndTheEndLetsEverythingPlayOn)
{
    Visit visit{"CleanPig"};
    const Clip back = visit.stage().root()["actHome"];
    // The back button is sized and placed from the number 768: 0.12 * 768 is 92.16 high and 0.01 *
    // 768 is 7.68 from the left, each allowed to be one off.
    EXPECT_NEAR(back.height(), 0.12 * 768, 1);
    EXPECT_NEAR(back.x(), 0.01 * 768, 1);
    Hand hand{visit, "mainAct"};
    const Clip act = visit["mainAct"];
    // Starts at 2, so spot 1 alone keeps its mud and decides the end.
    for (int j = 2; j <= rub::pig::spots; ++j)
        act.child(rub::target, j).setAlpha(0);
    const Clip last = act.child(rub::target, 1);
    hand.take();
    EXPECT_EQ(hand.tool.frame(), 2);
    hand.bringAreaTo(last.rootBounds().centre());
    // One move takes 0.009 here against 0.02 in the scrubbing items, leaving 0.991. Setting the
    // alpha to 0.009 afterwards makes the next nudge the last.
    EXPECT_NEAR(last.alpha(), 1 - 0.009, 1e-9);
    last.setAlpha(0.009);
    visit.takeHeard();
    hand.nudge();
    EXPECT_FALSE(hand.tool.visible());
    // Other sounds may start in the same move, so only these two are required, in whatever order.
    EXPECT_THAT(visit.takeHeard(), IsSupersetOf({"BalloonBurst2", "Cheerkids1"}));
    EXPECT_TRUE(visit.sounding("Bg7"));
    EXPECT_TRUE(visit.sounding("*_Voxa"));
    EXPECT_TRUE(back.visible());
    EXPECT_TRUE(act[rub::finished].visible());
    const Clip confetti = act["confity"];
    EXPECT_TRUE(confetti.visible());
    ASSERT_TRUE(visit.device.runUntil([&] { return visit.finished(); }, 5s));
    // The confetti is still on show when the activity reports itself finished, and the back button
    // stayed visible too, unlike in the scrubbing items.
    EXPECT_TRUE(confetti.visible());
    EXPECT_THAT(visit.problems(), IsEmpty());
}

} // namespace
} // namespace zunto
