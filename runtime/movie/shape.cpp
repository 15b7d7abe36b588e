/*
 * Builds paths and answers questions about them: their bounds, their flattened form, and whether a
 * point lies on a shape. A path is a list of verbs beside a list of points, in which Move and Line
 * use one point, Cubic three and Close none, so the walks advance through both together. anyEdge
 * cuts a path into straight edges for Path::contains, which counts windings, and Path::passesNear,
 * which measures distances. Shape::covers combines the two, after the boxes that Figures worked
 * out beforehand have ruled out what they can.
 */
#include "runtime/movie/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace zunto {
namespace {

Path::Vertex stored(Point p)
{
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

template <typename T>
T cubicAt(T p0, T p1, T p2, T p3, double t)
{
    const double u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

/// The range that one coordinate of a path takes.
struct Extent {
    // Starts as an empty range, so the first value taken becomes both ends.
    double low = std::numeric_limits<double>::infinity();
    double high = -low;

    void take(double value)
    {
        low = std::min(low, value);
        high = std::max(high, value);
    }

    void takeCubic(double p0, double p1, double p2, double p3)
    {
        take(p3);
        // A curve stays within the range of its four points. The caller has taken p0 already, so
        // if both control points are inside, nothing can stick out.
        if (p1 >= low && p1 <= high && p2 >= low && p2 <= high)
            return;
        // The curve turns where its derivative, a t^2 + b t + c, is zero.
        const double a = p3 - 3 * p2 + 3 * p1 - p0;
        const double b = 2 * (p2 - 2 * p1 + p0);
        const double c = p1 - p0;
        const double discriminant = b * b - 4 * a * c;
        if (discriminant < 0)
            return;
        // Adding the root with the sign of b avoids subtracting two nearly equal numbers; the
        // solutions are then q / a and c / q. For 0, 4, 4, 0, a is 0, b is -8 and c is 4, so q is
        // 8 and t is 0.5. The curve reaches 3 there, and not 4.
        const double q = -(b + std::copysign(std::sqrt(discriminant), b)) / 2;
        // A solution that does not exist is given as 0, which the test below drops. The ends need
        // no look, as they are taken already.
        for (const double t : {a != 0 ? q / a : 0, q != 0 ? c / q : 0})
            if (t > 0 && t < 1)
                take(cubicAt(p0, p1, p2, p3, t));
    }
};

double distanceToSegment(Point p, Point a, Point b)
{
    const Point along = b - a;
    const double lengthSquared = along.x * along.x + along.y * along.y;
    // A segment without length counts as its point a.
    const double t = lengthSquared > 0 ? ((p.x - a.x) * along.x + (p.y - a.y) * along.y) / lengthSquared : 0;
    return distance(p, mix(a, b, std::clamp(t, 0.0, 1.0)));
}

/// Whether the box around the corners comes within `reach` of the point.
bool boxIsNear(Point point, double reach, std::same_as<Point> auto... corners)
{
    return !(((corners.x < point.x - reach) && ...) || ((corners.x > point.x + reach) && ...) ||
             ((corners.y < point.y - reach) && ...) || ((corners.y > point.y + reach) && ...));
}

// Whether a run that was not closed gets an edge back to its start. A fill needs one, a stroke
// must not have it.
enum class OpenEnds { Left, Joined };

/// Offers the path's edges until one is taken. A curve that stays further than `reach` from the point is offered as
/// its chord, which lies on the same side of it.
bool anyEdge(const Path& path, Point point, double reach, OpenEnds ends, auto takes)
{
    constexpr int stepsPerCurve = 12;
    const Path::Vertex* next = path.points.data();
    Point start = path.empty() ? Point{} : Point(*next);
    Point at = start;
    const auto lineTo = [&](Point to) { return takes(std::exchange(at, to), to); };
    // After a Close, or at the first Move, this edge has no length and adds no winding.
    const auto endRun = [&] { return ends == OpenEnds::Joined && !path.empty() && lineTo(start); };
    for (const Path::Verb verb : path.verbs) {
        if (verb == Path::Verb::Move) {
            if (endRun())
                return true;
            at = start = *next++;
        } else if (verb == Path::Verb::Cubic) {
            const Point from = at, first = next[0], second = next[1], to = next[2];
            next += 3;
            const int steps = boxIsNear(point, reach, from, first, second, to) ? stepsPerCurve : 1;
            // The last step uses the end point itself, so the next edge begins exactly where this
            // one stopped.
            for (int step = 1; step <= steps; ++step)
                if (lineTo(step == steps ? to : cubicAt(from, first, second, to, double(step) / steps)))
                    return true;
        } else if (lineTo(verb == Path::Verb::Close ? start : Point(*next++))) {
            return true;
        }
    }
    return endRun();
}

} // namespace

Path Path::rectangle(const Rect& box)
{
    Path path;
    path.moveTo(box.origin()).lineTo({box.right(), box.y}).lineTo({box.right(), box.bottom()});
    return path.lineTo({box.x, box.bottom()}).close();
}

Path& Path::moveTo(Point to)
{
    verbs.push_back(Verb::Move);
    points.push_back(stored(to));
    return *this;
}

Path& Path::lineTo(Point to)
{
    // The first verb of a path built with these methods is thus a Move. flattened relies on it
    // when it takes the last run without a test.
    verbs.push_back(empty() ? Verb::Move : Verb::Line);
    points.push_back(stored(to));
    return *this;
}

Path& Path::cubicTo(Point first, Point second, Point to)
{
    if (empty())
        moveTo(first);
    verbs.push_back(Verb::Cubic);
    points.insert(points.end(), {stored(first), stored(second), stored(to)});
    return *this;
}

Path& Path::close()
{
    if (!empty())
        verbs.push_back(Verb::Close);
    return *this;
}

Path Path::transformed(const Matrix& matrix) const
{
    Path result = *this;
    // Moving the control points is enough for curves too, since the matrix is affine.
    for (Vertex& vertex : result.points)
        vertex = stored(matrix.map(vertex));
    return result;
}

Rect Path::bounds() const
{
    if (points.empty())
        return {};
    Extent across;
    Extent down;
    const Vertex* next = points.data();
    Vertex start;
    Vertex at;
    for (const Verb verb : verbs) {
        if (verb == Verb::Close) {
            // The start was taken when the run began, so takeCubic may count on it being in the
            // range.
            at = start;
        } else if (verb == Verb::Cubic) {
            across.takeCubic(at.x, next[0].x, next[1].x, next[2].x);
            down.takeCubic(at.y, next[0].y, next[1].y, next[2].y);
            at = next[2];
            next += 3;
        } else {
            at = *next++;
            start = verb == Verb::Move ? at : start;
            across.take(at.x);
            down.take(at.y);
        }
    }
    return {across.low, down.low, across.high - across.low, down.high - down.low};
}

std::vector<std::vector<Point>> Path::flattened(int stepsPerCurve) const
{
    std::vector<std::vector<Point>> runs;
    const Vertex* next = points.data();
    for (const Verb verb : verbs) {
        if (verb == Verb::Move)
            runs.emplace_back();
        std::vector<Point>& run = runs.back();
        if (verb == Verb::Close) {
            run.push_back(run.front());
        } else if (verb == Verb::Cubic) {
            // A copy, because push_back may move the run's points elsewhere.
            const Point from = run.back();
            for (int step = 1; step <= stepsPerCurve; ++step)
                run.push_back(cubicAt<Point>(from, next[0], next[1], next[2], double(step) / stepsPerCurve));
            next += 3;
        } else {
            run.push_back(*next++);
        }
    }
    return runs;
}

bool Path::contains(Point point) const
{
    int winding = 0;
    const bool onOutline = anyEdge(*this, point, 0, OpenEnds::Joined, [&](Point a, Point b) {
        // Positive or negative by the side of the edge on which the point lies, and zero on its
        // line.
        const double side = (b.x - a.x) * (point.y - a.y) - (point.x - a.x) * (b.y - a.y);
        // An edge includes its upper end and not its lower one, so a corner at the point's height
        // is not counted twice. In a square from 0 to 10, the point (5, 5) counts the right edge,
        // with a side of 50, and not the left one.
        if (a.y <= point.y && b.y > point.y && side > 0)
            ++winding;
        else if (a.y > point.y && b.y <= point.y && side < 0)
            --winding;
        return side == 0 && boxIsNear(point, 1e-9, a, b);
    });
    // Where the winding is 2, the point is inside by the one rule and outside by the even-odd one.
    return onOutline || (evenOdd ? winding % 2 != 0 : winding != 0);
}

bool Path::passesNear(Point point, double reach) const
{
    return anyEdge(*this, point, reach, OpenEnds::Left, [&](Point a, Point b) {
        return boxIsNear(point, reach, a, b) && distanceToSegment(point, a, b) <= reach;
    });
}

Rect Figure::bounds() const
{
    Rect box = path.bounds();
    // Half of the stroke's width lies on either side of the path. An empty path has no outline to
    // widen.
    if (stroke.paint && !path.empty())
        box = box.grown(stroke.width / 2);
    for (const Path& clip : clips)
        box = box.intersected(clip.bounds());
    return box;
}

Figures::Figures(std::vector<Figure> figures)
{
    Held made{std::move(figures)};
    made.boxes.reserve(made.list.size());
    // The boxes are added in the order of the list, so the same index in both means the same
    // figure.
    for (const Figure& figure : made.list)
        made.bounds = made.bounds.united(made.boxes.emplace_back(figure.bounds()));
    held = std::make_shared<const Held>(std::move(made));
}

Shape::Shape(std::vector<Figure> figures)
    : fetch([held = Figures{std::move(figures)}] { return held; }), box(fetch().bounds())
{
}

bool Shape::covers(Point point) const
{
    if (!box.contains(point))
        return false;
    const Figures parts = figures();
    for (std::size_t i = 0; i < parts.list().size(); ++i) {
        const Figure& figure = parts.list()[i];
        if (!parts.boxes()[i].contains(point))
            continue;
        const bool painted = (figure.fill && figure.path.contains(point)) ||
                             (figure.stroke.paint && figure.path.passesNear(point, figure.stroke.width / 2));
        // A figure without clips passes, as all_of is true for an empty list.
        if (painted && std::ranges::all_of(figure.clips, [&](const Path& clip) { return clip.contains(point); }))
            return true;
    }
    return false;
}

} // namespace zunto
