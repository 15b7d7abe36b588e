#pragma once

#include "games/kit/words/word_list.h"

namespace zunto {

/// The pictures of the dot-to-dot games, by content number.
inline constexpr std::array<std::string_view, 1> dotVehicles{"firetruck"};
inline constexpr std::array<std::string_view, 6> dotAnimals{"horse", "lion", "rhino", "fox", "zebra", "kangaroo"};

} // namespace zunto
