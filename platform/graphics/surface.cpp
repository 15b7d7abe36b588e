/*
 * Turns fractional boxes into whole pixels, cuts views down to a part of their own pixels, and
 * fills them row by row.
 */
#include "platform/graphics/surface.h"

#include "platform/graphics/row_kernels.h"

#include <cmath>

namespace zunto {
namespace {

int bounded(double coordinate)
{
    // Converting a NaN or a double beyond the range of int is undefined, so 1e300 becomes 16777216
    // and NaN becomes 0.
    constexpr double limit = 1 << 24;
    return std::isnan(coordinate) ? 0 : static_cast<int>(std::clamp(coordinate, -limit, limit));
}

} // namespace

PixelBox PixelBox::around(const Rect& box)
{
    if (box.empty())
        return {};
    return {bounded(std::floor(box.x)), bounded(std::floor(box.y)), bounded(std::ceil(box.right())),
            bounded(std::ceil(box.bottom()))};
}

Surface Surface::within(const PixelBox& other) const
{
    const PixelBox part = box & other;
    return part.empty() ? Surface{} : Surface{at(part.left, part.top), stride, part};
}

void Surface::fill(Pixel pixel) const
{
    for (int y = box.top; y < box.bottom; ++y)
        RowKernels::fastest().flood(at(box.left, y), box.width(), pixel);
}

} // namespace zunto
