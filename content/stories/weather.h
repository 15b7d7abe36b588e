#pragma once

#include "content/movie/art.h"

namespace zunto::content {

/// Loops that fill a page, and that taps go through once they are props.
Art rain();
Art snowfall();
/// Curls of wind that blow to the right.
Art wind();

} // namespace zunto::content
