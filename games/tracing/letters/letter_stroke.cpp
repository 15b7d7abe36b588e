/*
 * Turns the numbered control points of a letter into curves that can be searched. `strokesOf`
 * builds the strokes, and each one then tells which span, and which step of a span, lies nearest
 * to a finger by measuring sampled points of its Catmull-Rom curve.
 */
#include "games/tracing/letters/letter_stroke.h"

#include "games/tracing/contract.h"
#include "runtime/movie_error.h"

#include <limits>

namespace zunto {
namespace {

constexpr int maxStrokes = 20;

std::string pointPrefix(int stroke)
{
    return tracing::letters::controlPoints(stroke);
}

} // namespace

LetterStroke::LetterStroke(const Clip& letter, int number, int controlPoints)
{
    // A span needs a neighbour on either side, so four points give 4 - 3 = 1 span.
    if (controlPoints < 4)
        throw MovieError{"too few control points: " + letter.path() + "/" + pointPrefix(number)};
    for (int k = 1; k <= controlPoints; ++k)
        points.push_back(letter.child(pointPrefix(number), k));
}

Point LetterStroke::interpolatedPosition2(int span, double t) const
{
    // Span 1 runs from points[1] to points[2], shaped by points[0] and points[3]. `span` must lie
    // in 1 to `spans()`, or the indexes leave the vector.
    return catmullRom(points[span - 1].position(), points[span].position(), points[span + 1].position(),
                      points[span + 2].position(), t);
}

int LetterStroke::nearestSpan(Point finger) const
{
    int nearest = 1;
    int least = std::numeric_limits<int>::max();
    for (int span = 1; span <= spans(); ++span) {
        // Distances are cut to whole units: middles 12.2 and 12.9 away both count as 12, and `<=`
        // then picks the later span.
        if (const int away = static_cast<int>(distance(interpolatedPosition2(span, 0.5), finger)); away <= least) {
            nearest = span;
            least = away;
        }
    }
    return nearest;
}

int LetterStroke::nearestStep(int span, int firstStep, Point finger) const
{
    int nearest = firstStep;
    double least = std::numeric_limits<double>::infinity();
    for (int step = firstStep; step < gridSteps; ++step) {
        if (const double away = distance(interpolatedPosition2(span, double(step) / gridSteps), finger); away < least) {
            nearest = step;
            least = away;
        }
    }
    return nearest;
}

std::vector<LetterStroke> strokesOf(const Clip& letter)
{
    std::vector<LetterStroke> strokes;
    for (int number = 1; number <= maxStrokes; ++number) {
        // The points are counted by name but fetched as 1 to `count`, so their numbering must have
        // no gap.
        const auto count = static_cast<int>(letter.childrenContaining(pointPrefix(number)).size());
        if (count == 0)
            break;
        strokes.emplace_back(letter, number, count);
    }
    return strokes;
}

} // namespace zunto
