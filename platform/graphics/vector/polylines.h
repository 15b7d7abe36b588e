#pragma once

#include "runtime/movie/shape.h"

#include <span>

namespace zunto {

/// Runs of straight lines.
class Polylines {
public:
    struct Run {
        std::span<const Point> points;
        bool closed;
    };

    /// Becomes the path under a matrix, with curves cut into lines that stay within `tolerance` of them. A curve
    /// that lies outside `interest` becomes one line.
    void flatten(const Path& path, const Matrix& matrix, double tolerance, const Rect& interest);
    void transform(const Matrix& matrix);

    void clear();
    void startRun() { marks.push_back({corners.size(), false}); }
    void add(Point point) { corners.push_back(point); }

    std::size_t size() const { return marks.size(); }
    Run operator[](std::size_t index) const;
    /// Empty if any point is not finite.
    Rect bounds() const;

private:
    struct Mark {
        std::size_t first;
        bool closed;
    };

    void addCurve(const Point (&controls)[4], double tolerance, const Rect& interest);

    std::vector<Point> corners;
    std::vector<Mark> marks;
};

} // namespace zunto
