#pragma once

#include "runtime/base/geometry.h"

#include <cstdint>
#include <span>
#include <string>

namespace zunto {

/// The options of zunto-playtest. Each command reads those that concern it.
struct PlaytestOptions {
    std::string items = "*";
    Size size;
    std::uint64_t seed = 1;
    std::string shots; ///< A folder. Without one nothing is drawn.
    int film = 0;
    int perDriver = 0; ///< At most so many items of each driver, drawn by the seed; 0 for all.
    std::uint64_t events = 100'000;
    int jobs = 0; ///< How many items are played at once; 0 for as many as there are cores.
};

/// Throws `std::invalid_argument` for an unknown option or a bad value.
PlaytestOptions parsePlaytestOptions(std::span<char* const> arguments, Size usualSize);

/// Each command prints one JSON object a line, and tells whether all went well.
bool listCommand(const PlaytestOptions& options);
bool playCommand(const PlaytestOptions& options);
bool meddleCommand(const PlaytestOptions& options);
bool monkeyCommand(const PlaytestOptions& options);
bool screensCommand(const PlaytestOptions& options);
bool benchCommand(const PlaytestOptions& options);

} // namespace zunto
