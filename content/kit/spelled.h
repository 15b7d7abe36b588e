#pragma once

#include "content/movie/drawing.h"

namespace zunto::content::kit {

/// A word in the middle of a box, with the letter that is being learnt in red. That is its first letter or its last.
Drawing spelled(std::string_view word, char letter, const Rect& box, double size);

} // namespace zunto::content::kit
