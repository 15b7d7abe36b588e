#pragma once

#include "runtime/base/geometry.h"

#include <vector>

/// How the letters are written in print: their strokes, in the order and the direction that schools teach.
namespace zunto::content {

/// The width of a written stroke.
inline constexpr double penWidth = 74;

struct PenStroke {
    /// The middle line, as points at equal distances. A dot has two, close together.
    std::vector<Point> points;
    bool flowsOn = false; ///< The pen goes straight on into the next stroke.
    bool dot = false;

    bool closed() const { return !dot && distance(points.front(), points.back()) < 1; }
};

/// A letter as large as suits a page 640 high, about the origin.
struct Handwriting {
    std::vector<PenStroke> strokes;
    /// The y of the writing lines.
    double topLine = 0;
    double middleLine = 0;
    double baseLine = 0;
};

/// For 'A' to 'Z' and 'a' to 'z'.
Handwriting handwritingOf(char letter);

/// `count` + 1 points at equal distances along a run of points, from its first to its last.
std::vector<Point> evenlyAlong(const std::vector<Point>& run, int count);
double lengthOf(const std::vector<Point>& run);

} // namespace zunto::content
