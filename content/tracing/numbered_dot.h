#pragma once

#include "content/movie/drawing.h"

namespace zunto::content {

/// A bead with a number on it, about the origin. It takes the pointer a good way beyond its rim.
Drawing numberedDot(int number);

/// The motif of an icon: the picture with a few of its dots joined.
Drawing withJoinedDots(const Drawing& picture, const std::vector<Point>& dots);

} // namespace zunto::content
