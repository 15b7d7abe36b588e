/*
 * Checks which clip a pointer event reaches and what follows from it: taps, enter and leave,
 * merged moves, releases, drags and scrolling. The tests lay out clips, feed in pointer input and
 * compare the outcome, often the diary filled by callbacks, with what should have been heard.
 * Reading the diary empties it, so a comparison covers just the input since the one before.
 */
#include "tests/runtime/stage_test.h"

namespace zunto {
namespace {

class Pointing : public StageTest {
protected:
    void listen(const Clip& clip, Pointer kind, std::string what)
    {
        scope.on(clip, kind, [this, what](const PointerEvent& event) {
            diary.push_back(what + " " + event.target.name() + " at " + event.listener.name());
        });
    }

    /// A list 1000 high behind a window 200 high at (0, 100).
    Scroller list()
    {
        const Clip container = box(root, "container", {}).moveTo({0, 100});
        const Clip content = box(container, "content", {0, 0, 100, 1000});
        scope.onTap(content, note("tap"));
        return scope.scroll(content, container, {200, 200}, Axis::Vertical);
    }
};

TEST_F(Pointing, TheTargetIsTheTopmostInnermostThatTakesInput)
{
    struct Case {
        const char* what;
        std::function<void(Clip)> change;
        const char* overChild;
        const char* overArt;
    };
    // Two probes tell the cases apart: (10, 10) lies over the child and the art, (70, 70) over the
    // art alone. "under" is what gets hit when neither of them takes input.
    const Case cases[] = {
        {"bare art reports its clip", [](Clip) {}, "child", "top"},
        {"transparent art takes input", [](Clip c) { c.setAlpha(0); }, "child", "top"},
        {"hidden art does not", [](Clip c) { c.hide(); }, "under", "under"},
        {"children only", [](Clip c) { c.setInput(Input::ChildrenOnly); }, "child", "under"},
        {"as a whole", [](Clip c) { c.setInput(Input::Whole); }, "top", "top"},
        {"lets everything through", [](Clip c) { c.setInput(Input::None); }, "under", "under"},
        {"masked", [&](Clip c) { c.setMask(box(c.parent(), "mask", {0, 0, 20, 20})); }, "child", "under"},
    };
    for (const Case& c : cases) {
        // The new "under" lies on top of the clips left by earlier rounds and covers them, so they
        // cannot be hit.
        box(root, "under");
        c.change(show({.placements = {{"", boxSymbol()}, {"child", boxSymbol({0, 0, 50, 50})}}}).setName("top"));
        EXPECT_EQ(stage.targetAt({10, 10}).name(), c.overChild) << c.what;
        EXPECT_EQ(stage.targetAt({70, 70}).name(), c.overArt) << c.what;
    }
}

TEST_F(Pointing, ATapGoesToWhatHoldsBothEndsAndBubbles)
{
    const Clip group = box(root, "group", {});
    listen(box(group, "left"), Pointer::Tap, "tap");
    box(group, "right", {100, 0, 100, 100});
    listen(group, Pointer::Tap, "tap");
    device.tap({10, 10});
    EXPECT_THAT(noted(), ElementsAre("tap left at left", "tap left at group"));
    // "left" holds only the press and "right" only the release, so the tap falls to the parent
    // they share.
    device.drag({10, 10}, {150, 10});
    EXPECT_THAT(noted(), ElementsAre("tap group at group"));
    device.drag({10, 10}, {500, 10});
    device.press({10, 10});
    stage.cancelPointer();
    EXPECT_THAT(noted(), IsEmpty());
}

TEST_F(Pointing, EnterAndLeaveConcernTheWholeSubtreeAndAHeldPointer)
{
    const Clip group = box(root, "group", {});
    box(group, "left");
    box(group, "right", {100, 0, 100, 100});
    scope.on(group, Pointer::Enter, note("enter"));
    scope.on(group, Pointer::Leave, note("leave"));
    device.move({10, 10});
    EXPECT_THAT(noted(), IsEmpty());
    device.press({10, 300});
    for (const Point point : {Point{10, 10}, {150, 10}, {400, 10}})
        device.move(point);
    EXPECT_THAT(noted(), ElementsAre("enter", "leave"));
}

TEST_F(Pointing, MovesAreCoalescedAndTheLastOneArrives)
{
    std::vector<double> seen;
    scope.onMove(root, [&](const PointerEvent& event) { seen.push_back(event.position.x); });
    stage.press({0, 0});
    for (int x = 1; x <= 50; ++x)
        stage.move({double(x), 0});
    device.run(17ms);
    // Moves 2 to 49 give way to later ones before they are delivered. 50 must still come through,
    // or a listener would end on a stale position.
    EXPECT_THAT(seen, ElementsAre(1, 50));
}

TEST_F(Pointing, TheReleaseReachesTheMovieWhereverItFalls)
{
    const Clip movie = show({.placements = {{"", boxSymbol()}}});
    box(root, "button", {300, 0, 100, 100});
    scope.onRelease(movie, note("release"));
    for (const Point end : {Point{20, 20}, {350, 50}, {-80, 4000}})
        device.drag({10, 10}, end);
    device.press({10, 10});
    stage.cancelPointer();
    // Three drags and one cancelled press make four. The press decides who hears the release, so
    // it does not matter that two of the drags end on the button and off the stage.
    EXPECT_EQ(noted().size(), 4U);
    device.tap({350, 50});
    EXPECT_THAT(noted(), IsEmpty());
}

TEST_F(Pointing, ADragFollowsInsideScaledAndMovingParents)
{
    // With the parent at x 50 and scale 2, the pointer at (250, 100) is at (100, 50) inside it.
    // The press at (20, 20) took hold of the piece at (10, 10), which leaves (90, 40); bounds of
    // 60 cut that to (60, 40).
    const std::tuple<const char*, DragOptions, Point> cases[] = {
        {"with its grab offset", {}, {90, 40}},
        {"centred", {.centred = true}, {100, 50}},
        {"bounded", {.bounds = Rect{0, 0, 60, 60}}, {60, 40}},
    };
    for (const auto& [what, options, end] : cases) {
        const Clip parent = box(root, "parent", {}).setScale(2);
        const Clip piece = box(parent, "piece");
        scope.onPress(piece, [&] { scope.drag(piece, options); });
        scope.onRelease(root, [&] { EXPECT_EQ(piece.position(), end) << what; });
        device.press({20, 20});
        device.move({250, 100});
        // The pointer stays still while the parent moves: an x of 90 instead of 115 shows that the
        // drag follows the parent too.
        parent.setX(50);
        device.runFrames();
        device.release({250, 100});
        EXPECT_THAT(stage.census(), testing::Not(testing::Contains("test: drag"))) << what;
    }
}

TEST_F(Pointing, TheScrollerGlidesClampsAndNeverTaps)
{
    const Scroller scroller = list();
    device.drag({50, 150}, {50, 145});
    EXPECT_THAT(noted(), ElementsAre("tap")) << "a wobble is still a tap";

    device.drag({50, 280}, {50, 200});
    EXPECT_EQ(scroller.position().y, 80);
    device.run(100ms);
    const double glided = scroller.position().y;
    EXPECT_GT(glided, 100);
    device.tap({50, 200});
    device.run(1s);
    EXPECT_EQ(scroller.position().y, glided) << "a touch stops the glide";
    EXPECT_THAT(noted(), IsEmpty());

    // The furthest scroll is content height less window height: 1000 - 200 = 800, and 300 - 200 =
    // 100 once the content is redrawn.
    stage.wheel({150, 200}, 5000);
    EXPECT_EQ(scroller.position().y, 800);
    root["container"]["content"].clearDrawing().drawRect({0, 0, 100, 300}, {});
    scroller.scrollTo({0, 700});
    EXPECT_EQ(scroller.position().y, 100);
    // Scrolled by 100, the content spans stage y 0 to 300, so this point lies on it but above the
    // window.
    EXPECT_EQ(stage.targetAt({50, 90}), root) << "content outside the window takes no input";
}

} // namespace
} // namespace zunto
