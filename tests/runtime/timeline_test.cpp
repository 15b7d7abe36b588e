/*
 * Checks how a clip's playhead moves and what the timeline does to the clip's children on the way.
 * The tests build a short timeline with show(), step the device frame by frame or send the clip to
 * a frame, then read frame numbers, children, labels or the diary. Frames count from 1, and a new
 * clip stands on frame 1 before the first tick.
 */
#include "tests/runtime/stage_test.h"

namespace zunto {
namespace {

using Timelines = StageTest;
using Kind = FrameAction::Kind;

std::string names(const Clip& parent)
{
    std::string all;
    for (const Clip& child : parent.children())
        all += child.name();
    return all;
}

TEST_F(Timelines, ThePlayheadObeysAuthoredActionsAndCommands)
{
    struct Case {
        const char* what;
        std::vector<FrameAction> actions;
        std::function<void(Clip)> command;
        std::vector<int> frames; ///< Now, and after each tick.
    };
    const auto nothing = [](Clip) {};
    // An action given only a frame number is a stop. A go-to acts on arrival, so with {4,
    // GoToAndPlay, 2} frame 4 is not seen and the readings are 1, 2, 3, 2, 3.
    const Case cases[] = {
        {"it loops", {}, nothing, {1, 2, 3, 4, 1}},
        {"also while hidden", {}, [](Clip c) { c.hide(); }, {1, 2, 3}},
        {"but not off the display", {}, [](Clip c) { c.remove(); }, {1, 1}},
        {"a stop acts at creation", {{1}}, nothing, {1, 1}},
        {"and on arrival", {{3}}, nothing, {1, 2, 3, 3}},
        {"play wins over it", {{1}}, [](Clip c) { c.play(); }, {1, 2, 3, 4, 1, 1}},
        {"and so does go-to-and-play", {{3}}, [](Clip c) { c.gotoAndPlay(3); }, {3, 4, 1}},
        {"an authored go-to loops a stretch", {{4, Kind::GoToAndPlay, 2}}, nothing, {1, 2, 3, 2, 3}},
        {"one to itself does not hang", {{2, Kind::GoToAndPlay, 2}}, nothing, {1, 2, 3}},
        {"numbers clamp", {}, [](Clip c) { c.gotoAndStop(99); }, {4, 4}},
        {"an unknown label changes nothing", {}, [](Clip c) { c.gotoAndStop("3"); }, {1, 2}},
    };
    for (const Case& c : cases) {
        const Clip clip = show({.frames = 4, .actions = c.actions});
        c.command(clip);
        std::vector<int> frames;
        for (; frames.size() < c.frames.size(); device.runFrames())
            frames.push_back(clip.frame());
        EXPECT_EQ(frames, c.frames) << c.what;
    }
}

TEST_F(Timelines, ATickAdvancesThenRunsHandlersInOrderThenScripts)
{
    const Clip clip = show({.frames = 3});
    scope.atFrame(clip, 2, note("replaced"));
    scope.atFrame(clip, 2, note("script"));
    Scope other{stage, "other"};
    scope.eachFrame([&] { diary.push_back("frame " + std::to_string(clip.frame())); });
    other.eachFrame(note("second"));
    scope.eachFrame(note("third"));
    device.runFrames();
    // The handlers already see frame 2, so the playhead moves first. They run in the order they
    // were added, across both scopes, and the script comes last though it was set earliest. Of two
    // scripts for one frame the later takes the place of the earlier.
    EXPECT_THAT(noted(), ElementsAre("frame 2", "second", "third", "script"));
}

TEST_F(Timelines, AStallSkipsNoFrameWhileTimersKeepToTheClock)
{
    const Clip clip = show({.frames = 100});
    device.run(1s);
    EXPECT_EQ(clip.frame(), 25);
    scope.after(2s, note("timer"));
    // The clock jumps 3 s in one go. The two advances move the playhead by just one frame, while
    // the 2 s timer, already overdue, fires once.
    device.clock.moveTo(4s);
    stage.advance();
    stage.advance();
    EXPECT_EQ(clip.frame(), 26);
    EXPECT_THAT(noted(), ElementsAre("timer"));
    stage.setFrameRate(60);
    device.run(1s);
    EXPECT_NEAR(clip.frame(), 86, 1);
}

TEST_F(Timelines, OffTheDisplayAClipWaitsAndAScriptCanRemoveItself)
{
    const Clip clip = show({.frames = 5});
    Subscription once;
    once = scope.atFrame(clip, 3, [&] {
        once.cancel();
        diary.push_back("once");
    });
    device.runFrames();
    clip.remove();
    device.runFrames(4);
    EXPECT_EQ(clip.frame(), 2);
    EXPECT_THAT(noted(), IsEmpty());
    root.add(clip);
    // Ten ticks from frame 2 pass frame 3 twice, so a single note proves that the cancel worked.
    device.runFrames(10);
    EXPECT_THAT(noted(), ElementsAre("once"));
}

TEST_F(Timelines, AGoToIsSynchronousAndRepeatsNothing)
{
    const SymbolPtr inner = symbolOf(Timeline{.frames = 5, .placements = {{"leaf", boxSymbol(), 1, 5}}});
    const Clip clip = show({.frames = 3, .placements = {{"inner", inner, 3, 3}}, .labels = {{3, "end"}}});
    scope.atFrame(clip, 3, [&] { diary.push_back(clip["inner"]["leaf"].name()); });
    // The script for frame 3 runs inside this call, with the new child and the child's own
    // children already in place.
    clip.gotoAndStop("end");
    EXPECT_THAT(noted(), ElementsAre("leaf"));

    const Clip first = clip["inner"];
    device.runFrames(2);
    // The clip already stands on frame 3, so nothing is rebuilt and the script does not run again.
    // Leaving and returning, as further down, makes a new child that starts at frame 1.
    clip.gotoAndStop(3);
    EXPECT_THAT(noted(), IsEmpty());
    EXPECT_EQ(clip["inner"], first);
    EXPECT_EQ(first.frame(), 3) << "stopping a clip leaves its children playing";

    clip.gotoAndStop(1).gotoAndStop(3);
    EXPECT_NE(clip["inner"], first);
    EXPECT_EQ(clip["inner"].frame(), 1);
}

TEST_F(Timelines, ChildrenKeepTheirDepthAndCodeKeepsItsOwn)
{
    const SymbolPtr art = boxSymbol();
    const Clip clip =
        show({.frames = 3, .placements = {{"a", art, 1, 3}, {"b", art, 2, 2}, {"c", art, 1, 3}, {"d", art, 2, 3}}});
    box(clip, "x");
    clip["a"].raise().hide();
    // "b" and "d" slot in at their authored depth, below the "x" that code added; "a" stays on top
    // because code raised it.
    EXPECT_EQ(names(clip.gotoAndStop(2)), "bcdxa");
    // Once it has another parent, "d" no longer obeys this timeline: going back to frame 1, where
    // "d" is not placed, does not take it off the display.
    const Clip taken = root.add(clip["d"]);
    EXPECT_EQ(names(clip.gotoAndStop(1)), "cxa");
    EXPECT_TRUE(taken.onDisplay());
    EXPECT_FALSE(clip["a"].visible());
}

TEST_F(Timelines, CodeThatPosesAChildTakesItFromTheTimeline)
{
    // The timeline moves x from 0 on frame 1 to 100 on frame 5, so frame 3 gives 50. An x of 0
    // means the timeline has let go: setting position, scale, rotation or alpha does that, even if
    // x itself is not touched, while visibility, depth and colour do not.
    const std::tuple<const char*, std::function<void(Clip)>, double> cases[] = {
        {"untouched", [](Clip) {}, 50},
        {"hidden", [](Clip c) { c.hide(); }, 50},
        {"raised", [](Clip c) { c.raise(); }, 50},
        {"coloured", [](Clip c) { c.setColour({}); }, 50},
        {"moved", [](Clip c) { c.setY(5); }, 0},
        {"scaled", [](Clip c) { c.setScale(2); }, 0},
        {"turned", [](Clip c) { c.setRotation(9); }, 0},
        {"faded", [](Clip c) { c.setAlpha(0.5); }, 0},
    };
    for (const auto& [what, touch, x] : cases) {
        const Clip clip = show({.frames = 5, .placements = {{"a", boxSymbol(), 1, 5, {{1}, {5, {.x = 100}}}}}});
        touch(clip["a"]);
        EXPECT_EQ(clip.gotoAndStop(3)["a"].x(), x) << what;
    }
}

TEST_F(Timelines, LabelsAreReadOnTheFrameOrFromBefore)
{
    const Clip clip = show({.frames = 6, .labels = {{2, "Sound"}, {4, "12"}, {5, "Sound"}}});
    const std::tuple<int, const char*, const char*> cases[] = {
        {1, "", ""}, {2, "Sound", "Sound"}, {3, "", "Sound"}, {4, "12", "12"}, {6, "", "Sound"}};
    for (const auto& [frame, here, section] : cases) {
        EXPECT_EQ(clip.gotoAndStop(frame).label(), here);
        EXPECT_EQ(clip.sectionLabel(), section);
    }
    // Text is matched against labels and not read as a number, so "12" leads to frame 4. A
    // repeated label leads to its first frame.
    EXPECT_EQ(clip.gotoAndStop("12").frame(), 4);
    EXPECT_EQ(clip.gotoAndStop("Sound").frame(), 2);
}

} // namespace
} // namespace zunto
