#pragma once

#include "games/kit/words/word_list.h"

namespace zunto {

// clang-format off
/// Content number n of a letter game is the letter at n - 1.
inline constexpr auto alphabetLetters = std::to_array<std::string_view>({
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
    "W", "X", "Y", "Z"});
// clang-format on

} // namespace zunto
