#pragma once

#include "content/movie/drawing.h"

namespace zunto::content {

/// The letter of a phonics activity, capital and small, on a ribbon about the origin, 330 by 108.
Drawing letterSign(char letter);

} // namespace zunto::content
