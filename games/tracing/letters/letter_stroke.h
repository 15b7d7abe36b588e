#pragma once

#include "runtime/clip.h"

namespace zunto {

/// One stroke of a letter: a smooth curve that runs from its second control point to its last but one. Spans count
/// from 1, and all points are in the letter clip's space.
class LetterStroke {
public:
    /// A span is searched in this many steps; at the last of them it is finished.
    static constexpr int gridSteps = 100;

    /// Throws MovieError if the letter has fewer than four control points for the stroke.
    LetterStroke(const Clip& letter, int number, int controlPoints);

    int spans() const { return static_cast<int>(points.size()) - 3; }
    /// The control point at which the stroke begins.
    const Clip& start() const { return points[1]; }
    Point interpolatedPosition2(int span, double t) const;

    /// The span whose middle is nearest, by whole units. Of two that are as near, the later.
    int nearestSpan(Point finger) const;
    /// The first step of the span, from `firstStep` on, that comes nearest to the finger.
    int nearestStep(int span, int firstStep, Point finger) const;

private:
    std::vector<Clip> points;
};

/// The strokes 1, 2, ... of a letter clip, up to the first number that has no control points.
std::vector<LetterStroke> strokesOf(const Clip& letter);

} // namespace zunto
