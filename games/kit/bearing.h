#pragma once

#include "runtime/base/geometry.h"

#include <cmath>
#include <numbers>

namespace zunto {

/// The rotation, in degrees, that turns something which points right from one point towards another.
inline double bearing(Point from, Point to)
{
    return std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi;
}

} // namespace zunto
