/*
 * Offers one square for dragging and checks where it rests after each verdict, after a catch in
 * mid-glide and after a withdrawal. The judge's verdict at release settles both its place and
 * whether it can be picked up again.
 */
#include "games/kit/dragging.h"
#include "platform/headless/headless_device.h"

#include <gtest/gtest.h>

namespace zunto {
namespace {

class Drags : public testing::Test {
protected:
    static constexpr Point home{100, 100};
    static constexpr Point away{500, 400};

    HeadlessDevice device;
    Scope scope{device.stage, "game"};
    Dragging dragging{scope};
    Clip thing = scope.addToRoot(device.stage.makeClip()).drawRect(Rect::centred({}, 80, 80), {}).moveTo(home);
};

TEST_F(Drags, TheJudgeDecidesWhereAThingStaysAndWhetherItMovesAgain)
{
    const struct {
        Drop verdict;
        Point rests;
        int judgements;
    } cases[] = {{Drop::Returned, home, 2}, {Drop::Left, away, 2}, {Drop::Taken, away, 1}};
    for (const auto& each : cases) {
        int judgements = 0;
        dragging.offer(thing.moveTo(home), {.judge = [&](const Clip&) { return ++judgements, each.verdict; }});
        device.drag(home, away);
        EXPECT_EQ(thing.position(), each.rests);
        // The second drag starts from where the thing rests. Returned and Left let it be judged
        // again, while Taken keeps the count at 1.
        device.drag(each.rests, {800, 200});
        EXPECT_EQ(judgements, each.judgements);
    }
}

TEST_F(Drags, AThingCaughtOnItsWayBackStillKnowsItsHome)
{
    dragging.offer(thing, {.glide = Glide{.time = 1s}});
    device.drag(home, away);
    device.run(300ms);
    ASSERT_NE(thing.position(), home);
    // It is picked up partway, 300ms into a glide of one second, and that spot must not become its
    // new home.
    device.drag(thing.position(), {-50, 2000}); // Let go outside the window.
    device.run(1100ms);
    EXPECT_EQ(thing.position(), home);
}

TEST_F(Drags, AThingWithdrawnFromTheFingerIsNotJudged)
{
    dragging.offer(thing, {.judge = [](const Clip&) { return ADD_FAILURE(), Drop::Returned; }});
    device.press(home);
    device.move(away);
    dragging.withdraw(thing);
    device.move(home);
    device.release(home);
    // Withdrawing leaves it where the finger had carried it, unlike CardRound, which sends its
    // cards home.
    EXPECT_EQ(thing.position(), away);
    EXPECT_FALSE(dragging.held());
}

} // namespace
} // namespace zunto
