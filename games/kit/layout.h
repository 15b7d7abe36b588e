#pragma once

#include "runtime/clip.h"

#include <string_view>
#include <vector>

namespace zunto {

/// Where a child of the movie goes on the screen. It is made `height` of the screen's height high (0 keeps its size),
/// and its registration point is moved to `screen` of the screen's width and height, plus `own` of its own width and
/// height, plus `points`.
struct Placed {
    std::string_view name;
    double height = 0;
    Point screen;
    Point own;
    Point points;
};

/// Lays out the children of `parent` that the list names, in its order, on a screen of that size.
void lay(const Clip& parent, const std::vector<Placed>& places, Size screen);

} // namespace zunto
