#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using testing::Ge;

// What the climbing drivers take for granted of their movies, and would not notice if a recipe broke it.

int firstFrameOf(const Clip& clip, std::string_view label)
{
    for (int frame = 1; frame <= clip.frameCount(); ++frame)
        if (clip.gotoAndStop(frame).label() == label)
            return frame;
    return 0;
}

/// The stone starts to sink at the fall's frame 38, and the options come back only when it has: so the fall must
/// reach frame 38, splash before it, and be over by the time the stone is.
TEST(ClimbingMovies, ThePenguinFallsLongEnoughForTheStoneToSinkAndTheSceneCoversTheScreen)
{
    Visit visit{"penguineJump", {.size = {1600, 720}}};
    EXPECT_THAT(visit["mainMovie"].width(), Ge(1600));
    EXPECT_THAT(visit["tempBg"].width(), Ge(1600));
    const Clip falldown = visit["character"].gotoAndStop(4)["falldown"];
    EXPECT_THAT(falldown.frameCount(), Ge(38));
    const int splash = firstFrameOf(falldown, "water");
    EXPECT_TRUE(splash > 0 && splash < 38) << splash;
    const Clip falling = visit["mainMovie/stone1"].gotoAndStop(2)["falling"];
    EXPECT_THAT(38 + falling.frameCount() - 1, Ge(falldown.frameCount()));
    EXPECT_EQ(visit["mainMovie/stone1"].gotoAndStop(1)["idle"].frameCount(), 12);
}

/// The scenery scrolls down by a share of its height, the jump lasts as long as the scroll, and a tapped platform
/// has a frame 27 to stop on.
TEST(ClimbingMovies, TheLetterClockClimbsAsTheWordClocksDo)
{
    for (const Size size : {Size{1024, 768}, Size{1600, 720}}) {
        Visit visit{"MrClock_1", {.size = size}};
        EXPECT_THAT(visit["bg1"].height(), Ge(3.34 * size.height));
        EXPECT_THAT(visit["player"].gotoAndStop(2)["clock1"].frameCount(), Ge(24));
        EXPECT_THAT(visit["level11/o1"].frameCount(), Ge(27));
        EXPECT_TRUE(visit.movie().find("scorePanel"));
        EXPECT_FALSE(visit["confity"].visible());
    }
}

} // namespace
} // namespace zunto
