#pragma once

#include "runtime/movie/shape.h"

namespace zunto::content {

inline constexpr Colour transparent{0, 0, 0, 0};

/// A colour or a gradient. A gradient's points are fractions of the box of whatever it paints.
class Fill {
public:
    Fill(Colour colour) : paint(Paint::solid(colour)) {}
    /// A paint that is already laid out in the drawing's own space.
    Fill(Paint laidOut) : paint(std::move(laidOut)) {}

    static Fill relative(Paint inUnitBox);
    Paint over(const Rect& box) const;

private:
    Paint paint;
    bool followsBox = false;
};

using Stops = std::vector<Paint::Stop>;

/// From the top down, unless other ends are given.
Fill linear(Colour first, Colour last, Point from = {0.5, 0}, Point to = {0.5, 1});
Fill linear(Stops stops, Point from = {0.5, 0}, Point to = {0.5, 1});
/// From the middle out to the edges, unless another centre and radius are given.
Fill radial(Colour inner, Colour outer, Point centre = {0.5, 0.5}, double radius = 0.5);
Fill radial(Stops stops, Point centre = {0.5, 0.5}, double radius = 0.5);

} // namespace zunto::content
