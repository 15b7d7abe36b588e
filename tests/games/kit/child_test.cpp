/*
 * Puts bare boxes on a headless stage and asks the simulated child which of them it can reach or
 * tap. The fixture itself is the child's world: it hands over the stage, the scene and the passing
 * of time, and reports no sounds and no end.
 */
#include "platform/headless/headless_device.h"
#include "runtime/scope.h"
#include "tests/playtest/kit/child.h"

#include <gtest/gtest.h>

namespace zunto {
namespace {

/// The robots prove something only if they cannot touch what a child could not.
class Reach : public testing::Test, Child::World {
protected:
    Stage& stage() override { return device.stage; }
    void pass(Duration time) override { device.run(time); }
    Clip movie() const override { return scene; }
    bool over() const override { return false; }
    std::vector<std::string> heard() const override { return {}; }

    Clip box(const Rect& where) { return scene.add(stage().makeClip()).drawRect(where, {}); }

    HeadlessDevice device;
    Scope scope{device.stage, "game"};
    Clip scene = scope.addToRoot(device.stage.makeClip());
    Child child{*this, 1};
};

TEST_F(Reach, WhatIsHiddenCoveredTinyOrOffTheScreenIsOutOfReach)
{
    EXPECT_FALSE(child.reach(box({100, 100, 100, 100}).hide()));
    EXPECT_FALSE(child.reach(box({300, 100, 6, 6})));
    // Spans x -200 to 3, so a strip 3 wide is left on the screen.
    EXPECT_FALSE(child.reach(box({-200, 100, 203, 100})));
    const Clip covered = box({500, 100, 100, 100});
    box({490, 90, 120, 120}).setAlpha(0);
    EXPECT_FALSE(child.reach(covered));
}

TEST_F(Reach, AThingThatPeepsOutIsTappedWhereItShows)
{
    const Clip thing = box({-100, 100, 300, 100});
    // Covers x 0 to 170 of a thing that ends at 200, so its middle at 50 is covered and the tap
    // must land between 170 and 200.
    box({0, 0, 170, 300});
    int taps = 0;
    scope.onTap(thing, [&] { ++taps; });
    EXPECT_TRUE(child.tap(thing));
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace zunto
