#include "games/climbing/letter_clock.h"
#include "games/climbing/monkey_jump.h"
#include "platform/headless/headless_device.h"
#include "runtime/movie_error.h"

#include <gtest/gtest.h>

namespace zunto {
namespace {

/// A number that names no letter starts nothing: the game does not even look for its movie's parts, which an empty
/// movie lacks, and makes no sound.
template <typename LetterGame>
void startsOnlyWithALetter()
{
    for (const auto& [number, starts] : {std::pair{0, false}, {1, true}, {26, true}, {27, false}, {-3, false}}) {
        HeadlessDevice device;
        LetterGame game{device.stage};
        if (starts) {
            EXPECT_THROW(game.setHome(device.stage.makeClip(), number), MovieError) << number;
            continue;
        }
        EXPECT_NO_THROW(game.setHome(device.stage.makeClip(), number)) << number;
        device.run(2s);
        EXPECT_TRUE(device.audio.takeNames().empty()) << number;
    }
}

TEST(LetterGames, ANumberOutsideTheAlphabetStartsNothing)
{
    startsOnlyWithALetter<LetterClock>();
    startsOnlyWithALetter<MonkeyJump>();
}

} // namespace
} // namespace zunto
