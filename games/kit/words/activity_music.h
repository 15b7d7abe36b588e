#pragma once

#include "games/kit/words/word_list.h"

namespace zunto {

// clang-format off
/// The tunes in the common folder "y_activities" from which an activity template draws its music.
inline constexpr auto bgWords = std::to_array<std::string_view>({
    "Rhyme 4 BG", "Rhyme 7 BG", "Rhyme 10 BG", "Rhyme 11 BG", "Rhyme 15 BG", "Rhyme 16 BG"});
/// The longer list of the odd-one-out template.
inline constexpr auto oddOneOutTunes = std::to_array<std::string_view>({
    "Rhyme 3 BG", "Rhyme 4 BG", "Rhyme 5 BG", "Rhyme 6 BG", "Rhyme 7 BG", "Rhyme 8 BG", "Rhyme 9 BG", "Rhyme 10 BG",
    "Rhyme 11 BG", "Rhyme 12 BG", "Rhyme 13 BG", "Rhyme 14 BG", "Rhyme 15 BG", "Rhyme 16 BG", "Rhyme 17 BG",
    "Rhyme 18 BG"});
// clang-format on

} // namespace zunto
