#pragma once

#include "games/kit/words/word_list.h"

namespace zunto {

/// The pictures of the first-words colouring, by content number.
inline constexpr std::array<std::string_view, 3> firstWords{"bus", "airplane", "tractor"};

} // namespace zunto
