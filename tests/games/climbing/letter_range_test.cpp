#include "games/climbing/contract.h"
#include "games/drivers.h"
#include "games/kit/driver_registry.h"
#include "platform/headless/headless_device.h"
#include "runtime/movie_error.h"

#include <gtest/gtest.h>

namespace zunto {
namespace {

/// A number that names no letter starts nothing: the game does not even look for its movie's parts, which an empty
/// movie lacks, and makes no sound.
void startsOnlyWithALetter(std::string_view key)
{
    DriverRegistry registry;
    addClimbingDrivers(registry);
    for (const auto& [number, starts] : {std::pair{0, false}, {1, true}, {26, true}, {27, false}, {-3, false}}) {
        HeadlessDevice device;
        const std::unique_ptr<Game> game = registry.makeGame(qualifiedDriverName(DriverKind::Game, key), device.stage);
        ASSERT_TRUE(game) << key;
        if (starts) {
            EXPECT_THROW(game->setHome(device.stage.makeClip(), number), MovieError) << number;
            continue;
        }
        EXPECT_NO_THROW(game->setHome(device.stage.makeClip(), number)) << number;
        device.run(2s);
        EXPECT_TRUE(device.audio.takeNames().empty()) << number;
    }
}

TEST(LetterGames, ANumberOutsideTheAlphabetStartsNothing)
{
    startsOnlyWithALetter(climbing::letters::key);
    startsOnlyWithALetter(climbing::monkey::key);
}

} // namespace
} // namespace zunto
