#pragma once

#include "platform/headless/headless_device.h"
#include "runtime/movie_error.h"

#include <gtest/gtest.h>

namespace zunto {

/// A number that picks nothing from 1 to `last` starts nothing: the game does not look for its movie's parts, which
/// an empty movie lacks, and makes no sound.
template <typename Game>
void startsOnlyWithin(int last)
{
    for (const auto& [number, starts] :
         {std::pair{0, false}, {1, true}, {last, true}, {last + 1, false}, {-3, false}}) {
        HeadlessDevice device;
        Game game{device.stage};
        if (starts) {
            EXPECT_THROW(game.setHome(device.stage.makeClip(), number), MovieError) << number;
            continue;
        }
        EXPECT_NO_THROW(game.setHome(device.stage.makeClip(), number)) << number;
        device.run(3s);
        EXPECT_TRUE(device.audio.takeNames().empty()) << number;
    }
}

} // namespace zunto
