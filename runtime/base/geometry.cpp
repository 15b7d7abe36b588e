/*
 * Does plane geometry on points, rectangles and affine matrices, and returns new values without
 * changing its inputs. An empty rectangle contains and touches nothing and adds nothing to a
 * union. A matrix takes x to a*x + c*y + tx and y to b*x + d*y + ty.
 */
#include "runtime/base/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zunto {

double distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

Point catmullRom(Point p0, Point p1, Point p2, Point p3, double t)
{
    const double t2 = t * t;
    const double t3 = t2 * t;
    // The curve passes through p1 at t = 0 and p2 at t = 1; the outer points only bend it.
    // Halfway, the weights are -0.0625, 0.5625, 0.5625 and -0.0625.
    return p0 * (-0.5 * t3 + t2 - 0.5 * t) + p1 * (1.5 * t3 - 2.5 * t2 + 1) + p2 * (-1.5 * t3 + 2 * t2 + 0.5 * t) +
           p3 * (0.5 * t3 - 0.5 * t2);
}

bool Rect::contains(Point point) const
{
    return !empty() && point.x >= x && point.x <= right() && point.y >= y && point.y <= bottom();
}

bool Rect::touches(const Rect& other) const
{
    // Shared edges count, so intersected can return a rectangle of no width or height.
    return !empty() && !other.empty() && x <= other.right() && other.x <= right() && y <= other.bottom() &&
           other.y <= bottom();
}

Rect Rect::united(const Rect& other) const
{
    if (other.empty())
        return *this;
    if (empty())
        return other;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const
{
    if (!touches(other))
        return {};
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
}

Point Rect::clamp(Point point) const
{
    // std::clamp needs its bounds in order, and a negative width or height would swap them.
    return {std::clamp(point.x, std::min(x, right()), std::max(x, right())),
            std::clamp(point.y, std::min(y, bottom()), std::max(y, bottom()))};
}

Matrix Matrix::rotation(double degrees)
{
    const double radians = degrees * std::numbers::pi / 180;
    const double sine = std::sin(radians);
    const double cosine = std::cos(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Rect Matrix::map(const Rect& box) const
{
    // The result is the upright box around the mapped one: turned by 90 degrees, 40 by 10 becomes
    // 10 by 40.
    const double width = std::abs(a * box.width) + std::abs(c * box.height);
    const double height = std::abs(b * box.width) + std::abs(d * box.height);
    return Rect::centred(map(box.centre()), width, height);
}

std::optional<Matrix> Matrix::inverse() const
{
    const double k = a * d - b * c;
    // Turns away zero, subnormal, infinite and NaN determinants, as the divisions below need a
    // usable one.
    if (!std::isnormal(k))
        return std::nullopt;
    return Matrix{d / k, -b / k, -c / k, a / k, (c * ty - d * tx) / k, (b * tx - a * ty) / k};
}

Matrix operator*(const Matrix& outer, const Matrix& inner)
{
    // The product applies inner first, so inner's offset has to go through outer.
    const Point origin = outer.map(Point{inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
}

} // namespace zunto
