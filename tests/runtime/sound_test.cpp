/*
 * Checks when sounds end, what position they report and whether their end action runs, all by the
 * device's clock. Sounds last the one second that the fixture sets, except in the last test, which
 * takes that length away so that bad files count as bad.
 */
#include "tests/runtime/stage_test.h"

namespace zunto {
namespace {

using Sounds = StageTest;

TEST_F(Sounds, PositionAndCompletionGoByTheClock)
{
    const Channel whole = scope.play(inApp("a.mp3")).onEnd(note("whole"));
    // Starting 600 ms in leaves 400 ms to play, so this one ends before the whole sound although
    // it was started after it.
    const Channel late = scope.play(inApp("a.mp3"), {.from = 600ms}).onEnd(note("late"));
    const Channel loop = scope.play(inApp("a.mp3"), {.loop = true}).onEnd(note("loop"));
    device.run(250ms);
    EXPECT_EQ(late.position(), 850ms);
    device.run(1s);
    EXPECT_THAT(noted(), ElementsAre("late", "whole"));
    EXPECT_EQ(whole.position(), 1s);
    EXPECT_EQ(loop.position(), 250ms);
    EXPECT_TRUE(loop.playing());
}

TEST_F(Sounds, AStoppedChannelNeverCompletesButLaterOnesDo)
{
    const Channel single = scope.play(inApp("a.mp3")).onEnd(note("single"));
    for (int count = 0; count < 32; ++count)
        EXPECT_TRUE(scope.play(inApp("a.mp3")).onEnd(note("all")).playing());
    device.run(300ms);
    single.stop();
    stage.stopAllSounds();
    EXPECT_THAT(device.audio.playing(), IsEmpty());
    scope.play(inApp("a.mp3")).onEnd(note("later"));
    device.run(2s);
    EXPECT_THAT(noted(), ElementsAre("later"));
    EXPECT_EQ(single.position(), 300ms);
}

TEST_F(Sounds, AReleasedSoundPlaysOutWithoutItsAction)
{
    scope.play(inApp("cut.mp3"));
    // playOut() carries the sound past the close of its scope, but the action goes with the scope.
    scope.play(inApp("kept.mp3")).playOut().onEnd(note("ended"));
    scope.close();
    EXPECT_THAT(device.audio.playing(), ElementsAre("kept"));
    device.run(2s);
    EXPECT_THAT(noted(), IsEmpty());
}

TEST_F(Sounds, ASoundThatCannotPlayEndsOnALaterTurnAndIsRecorded)
{
    device.audio.standInLength.reset();
    stage.files().write(inStorage("bad.mp3"), std::string(5000, 'x')).value();
    for (const Location& sound : {inApp("absent.mp3"), inStorage("bad.mp3"), inApp("../a.mp3")}) {
        EXPECT_TRUE(scope.play(sound, {.loop = true}).onEnd(note("ended")).failed());
        scope.loadSound(sound, [&](Result<Duration> length) { diary.push_back(length ? "loaded" : "failed"); });
        // The failure is known at once, yet the callbacks wait for a later turn, so the caller is
        // not called back in the middle of its own call.
        EXPECT_THAT(noted(), IsEmpty());
        device.run(1s);
        EXPECT_THAT(noted(), ElementsAre("ended", "failed"));
        EXPECT_EQ(stage.takeProblems().size(), 2U);
    }
}

} // namespace
} // namespace zunto
