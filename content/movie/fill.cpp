/*
 * Holds gradients in fractions of a unit box and stretches them over the real box only when `over`
 * is called, so one fill can serve shapes of any size; colours and laid-out paints pass unchanged.
 */
#include "content/movie/fill.h"

#include <algorithm>

namespace zunto::content {

Fill Fill::relative(Paint inUnitBox)
{
    Fill fill{std::move(inUnitBox)};
    fill.followsBox = true;
    return fill;
}

Paint Fill::over(const Rect& box) const
{
    constexpr double thinnest = 0.01; // The box of a straight line must not flatten the gradient.
    Paint result = paint;
    // For a box at (10, 20) of 100 by 50, the point (0.5, 1) lands on (60, 70).
    if (followsBox)
        result.matrix =
            Matrix{std::max(box.width, thinnest), 0, 0, std::max(box.height, thinnest), box.x, box.y} * paint.matrix;
    return result;
}

Fill linear(Colour first, Colour last, Point from, Point to)
{
    return linear(Stops{{0, first}, {1, last}}, from, to);
}

Fill linear(Stops stops, Point from, Point to)
{
    const Point along = to - from;
    // The matrix takes (0, 0) to `from` and (1, 0) to `to`, with the other axis at a right angle.
    return Fill::relative({.kind = Paint::Kind::Linear,
                           .stops = std::move(stops),
                           .matrix = {along.x, along.y, -along.y, along.x, from.x, from.y}});
}

Fill radial(Colour inner, Colour outer, Point centre, double radius)
{
    return radial(Stops{{0, inner}, {1, outer}}, centre, radius);
}

Fill radial(Stops stops, Point centre, double radius)
{
    return Fill::relative(
        {.kind = Paint::Kind::Radial, .stops = std::move(stops), .matrix = {radius, 0, 0, radius, centre.x, centre.y}});
}

} // namespace zunto::content
