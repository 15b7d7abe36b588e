#pragma once

#include "content/movie/art.h"

namespace zunto::content {

/// A nameless sweet of one colour, about 150 across about the origin: the variants 0 to 4 of a colour are alike in
/// nothing else. Sweets carry words that no picture of a fruit should contradict.
Drawing sweet(Colour colour, int variant);

} // namespace zunto::content
