#pragma once

#include "games/kit/words/word_list.h"

namespace zunto {

// clang-format off
/// The tunes in the common folder "y_activities" from which an activity template draws its music.
inline constexpr auto bgWords = std::to_array<std::string_view>({
    "Rhyme 4 BG", "Rhyme 7 BG", "Rhyme 10 BG", "Rhyme 11 BG", "Rhyme 15 BG", "Rhyme 16 BG"});
// clang-format on

} // namespace zunto
