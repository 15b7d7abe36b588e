/*
 * Taps story pictures from stop to stop and checks the frames they rest on, the tap sound, the
 * back button and the timed ending. A tap sets a picture playing, settle waits until it rests
 * again, and only then is its frame compared. The nest has one picture and the snowman two that
 * move independently, while a second run asks for no picture at all.
 */
#include "games/activities/contract.h"
#include "tests/games/activities/another_run.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;
namespace progress = activities::progress;

// Aims at the middle of the picture as it stands now, since its bounds can change from frame to
// frame.
void tapOn(Visit& visit, const Clip& picture)
{
    visit.device.tap(picture.rootBounds().centre());
}

/// Until it has stopped on a frame, waiting or done.
void settle(Visit& visit, const Clip& picture)
{
    // The first frame gives a picture tapped just before time to start; otherwise the wait could
    // end at once on its old stop. A failed ASSERT in here leaves only this helper, and the
    // calling test goes on.
    visit.device.runFrames(1);
    ASSERT_TRUE(visit.device.runUntil([&] { return !picture.playing(); }, 10s));
}

TEST(TapToProgress, ATapPlaysTheStoryToItsNextStopAndTheLastStopTakesTheBackButton)
{
    Visit visit{"nest_story"};
    const Clip egg = visit["ccontent/obj1"];
    const Clip back = visit.stage().root()["actHome"];
    visit.takeHeard();
    for (const int stop : {10, 20, 34}) {
        tapOn(visit, egg);
        EXPECT_THAT(visit.takeHeard(), ElementsAre("story tap"));
        EXPECT_FALSE(visit["ccontent/tapArrow"].visible());
        visit.device.runFrames(2);
        tapOn(visit, egg); // While it plays, a tap is lost.
        EXPECT_THAT(visit.takeHeard(), IsEmpty());
        settle(visit, egg);
        EXPECT_EQ(egg.frame(), stop);
        EXPECT_TRUE(back.visible());
    }
    // The fourth tap starts the last stretch. The back button goes at the tap, not at the end of
    // the stretch, and the word is heard once the picture stands on its last frame.
    tapOn(visit, egg);
    EXPECT_FALSE(back.visible()) << "the fourth stop is the last label of the last picture";
    ASSERT_TRUE(visit.device.runUntil([&] { return visit.timesHeard("nest") > 0; }));
    EXPECT_TRUE(egg.atLastFrame());
    const Duration done = visit.stage().now();
    // A tap on the finished story must not count: three taps in the loop and one after it leave
    // the total at four.
    tapOn(visit, egg);
    EXPECT_EQ(visit.timesHeard("story tap"), 4);
    ASSERT_TRUE(visit.device.runUntil([&] { return visit["cover"].visible(); }));
    EXPECT_EQ(visit.stage().now() - done, 2400ms);
    EXPECT_THAT(visit.problems(), IsEmpty());
}

TEST(TapToProgress, AFrameWithoutTheLabelStepsOnAndOtherLabelsKeepTheBackButton)
{
    Visit visit{"snowman_story"};
    const Clip snowman = visit["ccontent/obj1"];
    const Clip penguin = visit["ccontent/obj2"];
    const Clip back = visit.stage().root()["actHome"];
    visit.takeHeard();
    // These frames carry no label to play to, so a tap moves the picture just one frame, from 1 to
    // 2 and so on up to 5, and leaves it at rest.
    for (int frame = 2; frame <= 5; ++frame) {
        tapOn(visit, snowman);
        visit.device.runFrames(2);
        EXPECT_EQ(snowman.frame(), frame);
        EXPECT_FALSE(snowman.playing());
    }
    EXPECT_EQ(visit.timesHeard("story tap"), 4);

    // Both play at once, each to its own stop.
    tapOn(visit, snowman);
    tapOn(visit, penguin);
    visit.device.runFrames(2);
    EXPECT_TRUE(snowman.playing());
    EXPECT_TRUE(penguin.playing());
    settle(visit, penguin);
    EXPECT_EQ(penguin.frame(), 24);
    tapOn(visit, penguin);
    EXPECT_TRUE(back.visible()) << "three stops, but the penguin has four labels";
    settle(visit, penguin);
    EXPECT_TRUE(penguin.atLastFrame());
    // The tap that finished the penguin left the back button alone, but by the time the word is
    // heard it has gone.
    ASSERT_TRUE(visit.device.runUntil([&] { return visit.timesHeard("snowman") > 0; }, 5s));
    EXPECT_FALSE(back.visible());
}

TEST(TapToProgress, WithNoPictureAskedForNothingTakesATap)
{
    Visit visit{"nest_story"};
    // The zero is the number of pictures asked for. The picture is still there to be tapped, and
    // the final check names only the tap's sound, so other sounds of the two seconds do not
    // matter.
    const AnotherRun run{visit, progress::key, "nest", 0, {"story tap"}};
    visit.takeHeard();
    tapOn(visit, run.movie[activities::content]["obj1"]);
    visit.child.wait(2s);
    EXPECT_THAT(visit.takeHeard(), Not(Contains("story tap")));
    EXPECT_THAT(visit.stage().takeProblems(), IsEmpty());
}

} // namespace
} // namespace zunto
