/*
 * Makes outlines out of points, lines and cubic curves. Circles and ellipses rest on `arc`, boxes
 * and stars on `polygon`, and blobs and open curves on `smooth`. Angles are in degrees, and y
 * grows downwards, so -90 points up.
 */
#include "content/movie/paths.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zunto::content {
namespace {

/// How far towards a square corner the handles of a quarter circle reach.
constexpr double quarterHandle = 0.5522847498;

Path smooth(const std::vector<Point>& points, bool closed)
{
    Path path;
    const int count = static_cast<int>(points.size());
    if (count == 0)
        return path;
    // A closed outline wraps round, and adding `count` first keeps -1 in range. An open one
    // repeats its end points instead.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    path.moveTo(at(0));
    // Runs through each point in the direction from its previous to its next neighbour, with
    // handles a sixth of that distance long. For points at x = 0, 6 and 12, the handles at 6 lie
    // at 4 and 8.
    for (int i = 0; i < (closed ? count : count - 1); ++i)
        path.cubicTo(at(i) + (at(i + 1) - at(i - 1)) / 6, at(i + 1) - (at(i + 2) - at(i)) / 6, at(i + 1));
    return closed ? path.close() : path;
}

} // namespace

Point polar(Point centre, double radius, double angle)
{
    return centre + Matrix::rotation(angle).map(Point{radius, 0});
}

Path arc(Point centre, double radius, double fromAngle, double toAngle)
{
    // One cubic covers at most 90 degrees, so 270 take three. The tiny deduction stops a rounding
    // error from adding a span, and a sweep of zero still gets one.
    const int spans = std::max(1, static_cast<int>(std::ceil(std::abs(toAngle - fromAngle) / 90 - 1e-9)));
    const double step = (toAngle - fromAngle) / spans;
    // The usual 4/3 tan(step / 4), with degrees turned into radians: about 0.552 of the radius for
    // a quarter. A backward sweep makes it negative, which turns the handles round.
    const double handle = radius * 4 / 3 * std::tan(step * std::numbers::pi / 720);
    Path path;
    path.moveTo(polar(centre, radius, fromAngle));
    for (int i = 0; i < spans; ++i) {
        const double start = fromAngle + i * step;
        const Point end = polar(centre, radius, start + step);
        path.cubicTo(polar(polar(centre, radius, start), handle, start + 90), polar(end, handle, start + step - 90),
                     end);
    }
    return path;
}

Path circle(Point centre, double radius)
{
    return arc(centre, radius, 0, 360).close();
}

Path ellipse(Point centre, double radiusX, double radiusY, double tilt)
{
    // Scaling comes first, so the radii lie along the ellipse's own axes before it is tilted and
    // moved.
    return circle({}, 1).transformed(Matrix::translation(centre) * Matrix::rotation(tilt) *
                                     Matrix::scaling(radiusX, radiusY));
}

Path rectangle(const Rect& box, double cornerRadius)
{
    return polygon({box.origin(), {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}},
                   cornerRadius);
}

Path polygon(const std::vector<Point>& corners, double rounding)
{
    if (rounding <= 0)
        return line(corners).close();
    Path path;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point corner = corners[i];
        // The size is added before 1 is taken off, since the unsigned index would otherwise drop
        // below zero at the first corner.
        const Point before = corners[(i + corners.size() - 1) % corners.size()];
        const Point after = corners[(i + 1) % corners.size()];
        // At most half of either side, so neighbouring roundings cannot overlap: in a box of 10 by
        // 4, a rounding of 5 shrinks to 2.
        const double reach = std::min({rounding, distance(corner, before) / 2, distance(corner, after) / 2});
        // Repeated corners have no distance between them, and dividing by it below must be
        // avoided.
        if (reach == 0) {
            path.lineTo(corner);
            continue;
        }
        const Point in = mix(corner, before, reach / distance(corner, before));
        const Point out = mix(corner, after, reach / distance(corner, after));
        path.lineTo(in).cubicTo(mix(in, corner, quarterHandle), mix(out, corner, quarterHandle), out);
    }
    return path.close();
}

Path regularPolygon(Point centre, double radius, int corners, double rounding)
{
    std::vector<Point> points;
    for (int i = 0; i < corners; ++i)
        points.push_back(polar(centre, radius, 360.0 * i / corners - 90));
    return polygon(points, rounding);
}

Path star(Point centre, double outerRadius, double innerRadius, int tips, double rounding)
{
    std::vector<Point> points;
    // Even points are tips and odd ones notches, starting at the top; five tips give ten points 36
    // degrees apart.
    for (int i = 0; i < 2 * tips; ++i)
        points.push_back(polar(centre, i % 2 == 0 ? outerRadius : innerRadius, 180.0 * i / tips - 90));
    return polygon(points, rounding);
}

Path blob(const std::vector<Point>& points)
{
    return smooth(points, true);
}

Path line(const std::vector<Point>& points)
{
    Path path;
    for (const Point point : points)
        path.lineTo(point);
    return path;
}

Path curve(const std::vector<Point>& points)
{
    return smooth(points, false);
}

Path joined(Path first, const Path& second)
{
    // Verbs and points are appended in step, as the verbs use up the points in order. The fill
    // rule of `second` is dropped.
    first.verbs.insert(first.verbs.end(), second.verbs.begin(), second.verbs.end());
    first.points.insert(first.points.end(), second.points.begin(), second.points.end());
    return first;
}

Path holed(Path outer, const Path& hole)
{
    // With the even-odd rule the hole stays open whichever way it is drawn. It is set on `outer`
    // because `joined` keeps the first path's rule.
    outer.evenOdd = true;
    return joined(std::move(outer), hole);
}

Matrix fitting(const Rect& from, const Rect& into)
{
    // A flat box is scaled by its one real side, to avoid dividing by zero. Otherwise the tighter
    // side decides: 20 by 10 into 40 by 40 gives 2, not 4.
    const double scale = from.empty()       ? 1
                         : from.width <= 0  ? into.height / from.height
                         : from.height <= 0 ? into.width / from.width
                                            : std::min(into.width / from.width, into.height / from.height);
    return Matrix::translation(into.centre() - from.centre() * scale) * Matrix::scaling(scale, scale);
}

} // namespace zunto::content
