/*
 * Turns paths into runs of straight lines, held as one list of corners and one list of marks that
 * say where each run starts and whether it is closed. `flatten` maps every vertex through the
 * matrix first, so tolerance and interest are in mapped units. It expects a path to begin with a
 * move.
 */
#include "platform/graphics/vector/polylines.h"

#include <algorithm>
#include <cmath>

namespace zunto {
namespace {

constexpr double mostLinesPerCurve = 200;

template <typename Points>
Rect boxAround(const Points& points)
{
    if (std::empty(points))
        return {};
    Point low = points[0];
    Point high = low;
    double sum = 0;
    for (const Point point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        sum += point.x + point.y;
    }
    // Comparisons can pass over a NaN, but the sum keeps it. Such points give an empty box.
    return std::isfinite(sum) ? Rect{low.x, low.y, high.x - low.x, high.y - low.y} : Rect{};
}

double squared(Point p)
{
    return p.x * p.x + p.y * p.y;
}

} // namespace

void Polylines::flatten(const Path& path, const Matrix& matrix, double tolerance, const Rect& interest)
{
    clear();
    const Path::Vertex* vertex = path.points.data();
    const auto next = [&] { return matrix.map(*vertex++); };
    for (const Path::Verb verb : path.verbs) {
        if (verb == Path::Verb::Move) {
            startRun();
            add(next());
        } else if (verb == Path::Verb::Close) {
            marks.back().closed = true;
        } else {
            // Drawing on after a close starts a new run at the closed one's first corner. The mark
            // is copied because `startRun` changes the list.
            if (const Mark last = marks.back(); last.closed) {
                startRun();
                add(corners[last.first]);
            }
            if (verb == Path::Verb::Line)
                add(next());
            else
                addCurve({corners.back(), next(), next(), next()}, tolerance, interest);
        }
    }
}

void Polylines::addCurve(const Point (&controls)[4], double tolerance, const Rect& interest)
{
    const auto& [p0, p1, p2, p3] = controls;
    const Point startBend = p0 - p1 * 2 + p2;
    const Point endBend = p1 - p2 * 2 + p3;
    // The bends bound how far a chord strays from the curve. A bend of 12 with a tolerance of 0.25
    // needs 6, which gives 7 lines.
    const double needed = std::sqrt(0.75 * std::sqrt(std::max(squared(startBend), squared(endBend))) / tolerance);
    if (needed > 1 && boxAround(controls).touches(interest)) {
        const int lines = static_cast<int>(std::min(needed + 1, mostLinesPerCurve));
        const double step = 1.0 / lines;
        for (int i = 1; i < lines; ++i) {
            const double t = i * step;
            add(p0 + ((p1 - p0) * 3 + (startBend * 3 + (endBend - startBend) * t) * t) * t);
        }
    }
    // Added as given, not computed, so the next segment starts exactly here. A curve outside the
    // interest is this one line.
    add(p3);
}

void Polylines::transform(const Matrix& matrix)
{
    for (Point& point : corners)
        point = matrix.map(point);
}

void Polylines::clear()
{
    corners.clear();
    marks.clear();
}

Polylines::Run Polylines::operator[](std::size_t index) const
{
    // With runs starting at 0 and 4 and 9 corners, the first has corners 0 to 3 and the last 4 to
    // 8.
    const std::size_t end = index + 1 < marks.size() ? marks[index + 1].first : corners.size();
    return {{corners.data() + marks[index].first, corners.data() + end}, marks[index].closed};
}

Rect Polylines::bounds() const
{
    return boxAround(corners);
}

} // namespace zunto
