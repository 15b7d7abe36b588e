#pragma once

#include <optional>

namespace zunto {

/// A position or an offset. x runs right and y runs down.
struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point p, double k) { return {p.x * k, p.y * k}; }
    friend constexpr Point operator/(Point p, double k) { return {p.x / k, p.y / k}; }
    friend constexpr bool operator==(Point, Point) = default;
};

double distance(Point a, Point b);

/// The value that lies the fraction t of the way from a to b; exactly b at 1.
constexpr double mix(double a, double b, double t)
{
    return t == 1 ? b : a + (b - a) * t;
}

constexpr Point mix(Point a, Point b, double t)
{
    return {mix(a.x, b.x, t), mix(a.y, b.y, t)};
}

/// The point at t in [0, 1] of the uniform Catmull-Rom span that runs from p1 to p2.
Point catmullRom(Point p0, Point p1, Point p2, Point p3, double t);

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

/// An upright box. Its edges belong to it, so touching counts as a hit.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect centred(Point centre, double width, double height)
    {
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point origin() const { return {x, y}; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    /// True for the box of nothing. A box that is only flat is not empty.
    constexpr bool empty() const { return width <= 0 && height <= 0; }
    constexpr Rect grown(double margin) const
    {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    bool contains(Point point) const;
    bool touches(const Rect& other) const;
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
    Point clamp(Point point) const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static constexpr Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    /// Clockwise, in degrees.
    static Matrix rotation(double degrees);

    constexpr Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped box.
    Rect map(const Rect& box) const;
    /// Nothing for a map that flattens the plane.
    std::optional<Matrix> inverse() const;

    /// The map that applies `inner` first.
    friend Matrix operator*(const Matrix& outer, const Matrix& inner);
    friend constexpr bool operator==(const Matrix&, const Matrix&) = default;
};

} // namespace zunto
