/*
 * Taps drifting pictures in leaf, jar and penguin games and checks which taps are heard, which
 * pictures stop and when the ending comes. Clips are found through the names in the activities
 * contract, and one test starts a second run with its own count to go beyond what the item asks
 * for. The list of sounds is emptied before a step, so an empty list afterwards proves that a tap
 * was ignored. The endings are timed from the moment a word or praise is first heard.
 */
#include "games/activities/contract.h"
#include "tests/games/activities/another_run.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;
namespace moving = activities::moving;

// The bounds are read at the moment of the tap, since the pictures move and a centre taken earlier
// could miss.
void tapOn(Visit& visit, const Clip& thing)
{
    visit.device.tap(thing.rootBounds().centre());
}

TEST(TapMovingObjects, ADecoySoundsAndCountsNothingAndARightPictureStopsAndCountsOnce)
{
    Visit visit{"leaf_moving"};
    const Clip content = visit[activities::content];
    const Clip decoy = content[moving::decoy];
    const Clip lemon = content[moving::innerOf(1)];
    visit.takeHeard();

    tapOn(visit, decoy);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Wrong"));
    // The tap stops the decoy itself and starts the reaction clip inside it, so the two are
    // checked separately.
    EXPECT_FALSE(decoy.playing());
    EXPECT_TRUE(decoy[moving::reaction].playing());

    tapOn(visit, lemon);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("caught"));
    EXPECT_FALSE(lemon.playing());
    EXPECT_FALSE(lemon[moving::reactionOf(1)][moving::hint].visible());
    // After a second the caught lemon is tapped again; silence shows that it cannot be counted
    // twice.
    visit.device.run(1s);
    tapOn(visit, lemon);
    EXPECT_THAT(visit.takeHeard(), IsEmpty());

    // With the lemon these make three, which completes the count. The word then waits for the last
    // picture's reaction to reach its end, which takes less than a second.
    for (const int i : {2, 3})
        tapOn(visit, content[moving::innerOf(i)]);
    const Duration last = visit.stage().now();
    ASSERT_TRUE(visit.device.runUntil([&] { return visit.timesHeard("leaf") > 0; }));
    EXPECT_TRUE(content[moving::innerOf(3)][moving::reactionOf(3)].atLastFrame());
    EXPECT_LT(visit.stage().now() - last, 1s);
    const Duration spoken = visit.stage().now();
    ASSERT_TRUE(visit.device.runUntil([&] { return visit["cover"].visible(); }));
    EXPECT_EQ(visit.stage().now() - spoken, 2400ms);
    EXPECT_THAT(visit.problems(), IsEmpty());
}

TEST(TapMovingObjects, ARightPictureBeyondTheCountTakesNoTap)
{
    Visit visit{"leaf_moving"};
    // The count here is 2 although three right pictures are on the stage. The first two are caught
    // and complete the game; the third gives no sound, goes on moving, and is not needed for the
    // cover to come.
    const AnotherRun run{visit, moving::key, "leaf", 2, {"caught", "", "", "CommonSounds/y_activities/Wrong.mp3"}};
    const Clip content = run.movie[activities::content];
    visit.takeHeard();
    for (int i = 1; i <= 3; ++i)
        tapOn(visit, content[moving::innerOf(i)]);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("caught", "caught"));
    EXPECT_TRUE(content[moving::innerOf(3)].playing());
    ASSERT_TRUE(visit.device.runUntil([&] { return run.movie["cover"].visible(); }, 5s));
}

TEST(TapMovingObjects, WithAProducerEachTapWaitsForTheReactionBefore)
{
    Visit visit{"jar_moving"};
    const Clip content = visit[activities::content];
    const Clip jar = content.child(moving::picture, 1);
    const Clip juice = content.child(moving::picture, 2);
    const Clip producer = content[moving::producer];
    visit.takeHeard();

    tapOn(visit, jar);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("caught"));
    EXPECT_FALSE(producer.visible());
    // Both a right picture and the decoy are tried while the jar reacts, as the gate must hold
    // back wrong taps too, not just right ones.
    tapOn(visit, juice);
    tapOn(visit, content[moving::decoy]);
    EXPECT_THAT(visit.takeHeard(), IsEmpty()) << "the gate is shut while the jar reacts";

    ASSERT_TRUE(visit.device.runUntil([&] { return jar[moving::reaction].atLastFrame(); }, 3s));
    // One more frame runs after the reaction's last one before the producer is expected back; from
    // then on the juice that was ignored before can be caught.
    visit.device.runFrames(1);
    EXPECT_TRUE(producer.visible());
    tapOn(visit, juice);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("caught"));
}

TEST(TapMovingObjectsAct, EachPenguinChimesWithItsVoiceAndThePraiseComesBeforeTheConfetti)
{
    Visit visit{"TapMovingObjectsAct_3"};
    const Clip act = visit["mainAct"];
    // The marker is compared only after a few frames, when it should share the x of the first
    // penguin.
    visit.device.runFrames(3);
    EXPECT_DOUBLE_EQ(act[moving::birds::marker].x(), act[moving::innerOf(1)].x());
    visit.takeHeard();
    tapOn(visit, act[moving::decoy]);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Wrong"));
    for (int i = 1; i <= 3; ++i) {
        tapOn(visit, act[moving::innerOf(i)]);
        EXPECT_THAT(visit.takeHeard(), ElementsAre("SfxWindChime10", "penguin_Voxa")) << i;
    }
    // Unlike the emptied list, timesHeard counts from the start of the visit, so the voices
    // already heard are included and the total must pass four before the praise is taken as begun.
    ASSERT_TRUE(visit.device.runUntil([&] { return visit.timesHeard("*_Voxa") > 4; }, 3s));
    const Duration praised = visit.stage().now();
    // While the praise is spoken the back button is hidden and the music silent; the confetti
    // follows exactly 1500 ms later.
    EXPECT_FALSE(visit.stage().root()["actHome"].visible());
    EXPECT_FALSE(visit.sounding("Rhyme 4 BG"));
    ASSERT_TRUE(visit.device.runUntil([&] { return visit["confity"].visible(); }, 3s));
    EXPECT_EQ(visit.stage().now() - praised, 1500ms);
    ASSERT_TRUE(visit.device.runUntil([&] { return visit.finished(); }, 10s));
    EXPECT_FALSE(visit["confity"].visible());
    EXPECT_THAT(visit.device.audio.playing(), IsEmpty());
}

} // namespace
} // namespace zunto
