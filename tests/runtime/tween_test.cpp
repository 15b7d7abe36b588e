/*
 * Checks the values a tween gives a clip at its start, middle and end, and which end actions run
 * when tweens overlap or are killed. The tests start tweens on a clip at x 10, run the clock for a
 * known time and compare. Landing values are compared exactly, not nearly.
 */
#include "tests/runtime/stage_test.h"

namespace zunto {
namespace {

class Tweens : public StageTest {
protected:
    const Clip clip = box(root, "a").moveTo({10, 0});
};

TEST_F(Tweens, EachFormPassesItsMiddleAndLandsExactly)
{
    struct Case {
        const char* what;
        TweenOptions options;
        double start, middle, end;
    };
    // Half way through, the default curve stands at 1 - 0.5 * 0.5 = 0.75: 10 + 75 = 85, and -90 +
    // 75 = -15. With "from" alone the tween ends where the clip stood.
    const Case cases[] = {
        {"quadratic ease-out by default", {.to = {.x = 110}}, 10, 85, 110},
        {"linear", {.to = {.x = 0.1}, .ease = Ease::Linear}, 10, 5.05, 0.1},
        {"from", {.from = {.x = -90}}, -90, -15, 10},
        {"from and to", {.from = {.x = 0}, .to = {.x = 8}, .ease = Ease::BounceInOut}, 0, 4, 8},
        {"through points", {.through = {{300, 50}, {20, 0}}, .ease = Ease::Linear}, 10, 300, 20},
    };
    for (const Case& c : cases) {
        scope.tween(clip.setX(10), 1s, c.options);
        EXPECT_EQ(clip.x(), c.start) << c.what;
        device.run(500ms);
        EXPECT_NEAR(clip.x(), c.middle, 1e-3) << c.what;
        device.run(500ms);
        EXPECT_EQ(clip.x(), c.end) << c.what;
    }
}

TEST_F(Tweens, EveryCurveRunsFromNoughtToOneWithoutAJump)
{
    for (int number = 0; number <= int(Ease::Last); ++number) {
        if (Ease(number) == Ease::Hold)
            continue;
        // Samples 0.001 apart may differ by 0.02, so a curve may be as steep as 20 to 1 but may
        // not jump.
        for (double t = 0; t < 1; t += 0.001)
            ASSERT_NEAR(eased(Ease(number), t), eased(Ease(number), t + 0.001), 0.02) << number << " at " << t;
    }
}

TEST_F(Tweens, AStoppedTweenSetsItsStartAndWaits)
{
    const Tween grow = scope.tween(clip, 200ms, {.from = {.scale = 0}, .to = {.scale = 1}, .stopped = true});
    device.run(1s);
    EXPECT_EQ(clip.scaleY(), 0);
    grow.start();
    device.run(200ms);
    EXPECT_EQ(clip.scaleY(), 1);
    EXPECT_FALSE(grow.active());
}

TEST_F(Tweens, ANewerTweenTakesOverOnlyWhatItShares)
{
    const Tint red{Colour::rgb(0xFF0000), 0.5};
    scope.tween(clip, 2s, {.to = {.x = 500, .tint = red}, .onEnd = note("partly taken")});
    scope.tween(clip, 2s, {.to = {.alpha = 0}, .onEnd = note("wholly taken")});
    // Takes x from the first tween and alpha from the second. The first still has its tint to
    // finish, so its action runs; the second has nothing left, and its action does not.
    scope.tween(clip, 1s, {.to = {.x = 20, .alpha = 0.5}, .delay = 100ms});
    device.run(2s);
    EXPECT_EQ(clip.x(), 20);
    EXPECT_EQ(clip.alpha(), 0.5);
    EXPECT_EQ(clip.tint(), red);
    EXPECT_THAT(noted(), ElementsAre("partly taken"));
}

TEST_F(Tweens, EndsComeInOrderOfCreationAndNotAfterAKill)
{
    const Clip killed = box(root, "killed");
    scope.tween(clip, 1s, {.to = {.x = 1}, .onEnd = note("first")});
    scope.tween(killed, 1s, {.to = {.x = 1}, .onEnd = note("killed")});
    // Uses y because another tween of x on the same clip would take over from the first.
    scope.tween(clip, 1s, {.to = {.y = 1}, .onEnd = note("second")});
    scope.killTweens(killed);
    device.run(1s);
    EXPECT_THAT(noted(), ElementsAre("first", "second"));
}

} // namespace
} // namespace zunto
