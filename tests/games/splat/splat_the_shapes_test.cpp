/*
 * Checks the falling shapes: their rhythm and reuse, the blots, the end at the tenth splat,
 * pausing, and a shape without a voice. Most tests let the visit start the game. The last two
 * leave it and build a SplatTheShapes on the same stage, so that they can choose the moment of the
 * start, the number and the names of the clips.
 */
#include "games/splat/splat_the_shapes.h"
#include "tests/games/splat/in_play.h"

#include <gmock/gmock.h>

#include <set>

namespace zunto {
namespace {

using namespace testing;

TEST(SplatTheShapes, DropsAtOnceAndThenEvery1200MsAndUsesMissedShapesAgain)
{
    Visit visit{"SplatTheShapes_1"};
    EXPECT_THAT(inPlay(visit), SizeIs(1));
    visit.child.wait(1150ms);
    EXPECT_THAT(inPlay(visit), SizeIs(1));
    visit.child.wait(100ms);
    EXPECT_THAT(inPlay(visit), SizeIs(2));

    std::set<std::string> dropped;
    // A minute holds about fifty drops. The four or five still in play at its end show that missed
    // shapes go back to be dropped again.
    for (int second = 0; second < 60; ++second) {
        visit.child.wait(1s);
        for (const Clip& item : inPlay(visit))
            dropped.insert(item.name());
    }
    EXPECT_THAT(inPlay(visit), SizeIs(AnyOf(4, 5)));
    EXPECT_THAT(dropped, ElementsAre("jelly1")) << "the circles' game has no diamonds, which are jelly10";
}

TEST(SplatTheShapes, ASplatSpeaksAndLeavesABlotOfTheShapesColourWhichLaterOnesFade)
{
    Visit visit{"SplatTheShapes_10"};
    // Drops at 0, 1.2 and 2.4 seconds put three shapes in play, enough for the two splats of this
    // test.
    visit.child.wait(3s);
    visit.takeHeard();
    const Clip oldest = inPlay(visit).front();
    visit.child.press(oldest);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("diamond_Voxa", "Splat1"));
    EXPECT_FALSE(oldest.visible());

    const Clip blot = visit["anima1"];
    EXPECT_EQ(blot.position(), visit.stage().pointer());
    EXPECT_EQ(blot.colour(), Colour::rgb(0x00FF41));
    visit.child.tap(inPlay(visit).front());
    visit.child.wait(1s);
    EXPECT_TRUE(blot.visible() && blot.atLastFrame());
    // One later splat has taken the blot from 1 to 0.96. The tolerance allows for rounding in the
    // sum.
    EXPECT_NEAR(blot.alpha(), 0.96, 1e-9);
    EXPECT_LT(blot.index(), inPlay(visit).front().index());
}

TEST(SplatTheShapes, TheTenthSplatStopsTheFallAndALaterOneCelebratesNoMore)
{
    Visit visit{"SplatTheShapes_5"};
    ASSERT_TRUE(visit.playUntil([&] { return visit.timesHeard("Splat1") == 9; }));
    visit.child.release();
    // Lets the ninth splash play out, so that the missing confetti shows the count is short and
    // not that a splash is still running.
    visit.child.wait(4s);
    EXPECT_FALSE(visit["confity"].visible());
    ASSERT_TRUE(visit.child.tapAny(visit.child.seen("jelly*")));
    EXPECT_TRUE(visit["confity"].visible());

    const Clip frozen = visit.child.seen("jelly*").at(0);
    const Point place = frozen.position();
    visit.child.wait(500ms);
    EXPECT_EQ(frozen.position(), place);
    // A frozen shape still answers a tap and speaks, which makes eleven voices, but the cheer
    // stays at one.
    visit.child.tap(frozen);
    visit.child.wait(4s);
    EXPECT_EQ(visit.timesHeard("heart_Voxa"), 11);
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1);
    EXPECT_TRUE(visit.finished());
}

TEST(SplatTheShapes, DropsPauseWhileAwayAndTwoActivationsArmOneChain)
{
    Visit visit{"SplatTheShapes_2", {.armProcessor = true}};
    // The host leaves an item when the application comes back, so this game is started without it.
    visit.leave();
    SplatTheShapes game{visit.stage()};
    game.setHome(visit.movie(), 2);

    visit.stage().raise(events::deactivate);
    visit.child.wait(6s);
    EXPECT_THAT(inPlay(visit), IsEmpty());

    visit.stage().raise(events::activate);
    visit.stage().raise(events::activate);
    visit.child.wait(1150ms);
    EXPECT_THAT(inPlay(visit), IsEmpty());
    // Now 2450 ms have passed since the activations. One chain drops at 1200 and 2400 ms and gives
    // two shapes, where two chains would give four.
    visit.child.wait(1300ms);
    EXPECT_THAT(inPlay(visit), SizeIs(2));
}

TEST(SplatTheShapes, AShapeThatTheTableLacksSplatsWithoutAVoice)
{
    Visit visit{"SplatTheShapes_2"};
    visit.leave();
    // Renaming a real shape gives game number 11 a clip to drop, although the table has no entry
    // for that number.
    const Clip unknown = visit["jelly3"].setName("jelly11");
    Scope host{visit.stage(), "host"};
    // Declared after host, so it is destroyed first, while the host's scope still exists.
    SplatTheShapes game{visit.stage()};
    game.setHome(host.addToRoot(visit.movie()), 11);
    visit.device.run(3s);
    visit.device.audio.takeNames();
    visit.device.tap(unknown.toRoot() + Point{50, 100});
    EXPECT_THAT(visit.device.audio.takeNames(), ElementsAre("Splat1"));
}

} // namespace
} // namespace zunto
