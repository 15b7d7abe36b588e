/*
 * Steers the snake to adjectives by leading it with a held finger. Each round sorts the fruit on
 * the screen into wanted and avoided words, picks the nearest wanted one and plans a path of one
 * or two points. The finger then goes from point to point while the snake follows, and is lifted
 * before the next round plans afresh.
 */
#include "games/feeding/contract.h"
#include "games/kit/words/parts_of_speech.h"
#include "tests/playtest/kit/child.h"

#include <algorithm>
#include <cmath>

namespace zunto {
namespace {

using namespace feeding::snake;

bool isAdjective(const std::string& word)
{
    return std::ranges::count(adjectiveWordList, word) > 0;
}

/// Whether a point lies within `margin` of the stretch from `a` to `b`.
bool nearStretch(Point point, Point a, Point b, double margin)
{
    const Point along = b - a;
    // The point is projected onto the stretch: from (0,0) to (10,0), the point (4,3) gives t = 0.4
    // and a distance of 3. Clamping t measures points beyond an end from that end, and a stretch
    // of no length is caught before the division.
    const double length2 = along.x * along.x + along.y * along.y;
    const double t =
        length2 == 0 ? 0 : std::clamp(((point.x - a.x) * along.x + (point.y - a.y) * along.y) / length2, 0.0, 1.0);
    return distance(point, a + along * t) < margin;
}

} // namespace

/// Holds a finger down ahead of the snake and leads it to the nearest adjective, round a noun that stands in the
/// way, and lifts the finger once the adjective is eaten or the snake has stopped.
void playSnake(Child& child)
{
    while (child.playing()) {
        const Clip movie = child.movie();
        const Rect screen = child.screen();
        const Clip snakeHead = movie[head];
        std::vector<Clip> wanted;
        std::vector<Clip> avoided;
        for (const Clip& one : child.showing(std::string{fruit} + "?")) {
            // Skips fruit that is off the screen or squeezed in width: scales of 0.8 across and 1
            // down fail the test.
            if (!screen.contains(one.position()) || one.scaleX() < 0.9 * one.scaleY())
                continue;
            (isAdjective(child.read(one)) ? wanted : avoided).push_back(one);
        }
        if (wanted.empty()) {
            child.wait(150ms);
            continue;
        }
        const Point from = snakeHead.position();
        const Clip goal =
            *std::ranges::min_element(wanted, {}, [&](const Clip& one) { return distance(one.position(), from); });
        const Point to = goal.position();
        std::vector<Point> path{to};
        const double unit = screen.height;
        if (std::ranges::any_of(avoided,
                                [&](const Clip& one) { return nearStretch(one.position(), from, to, 0.12 * unit); })) {
            // The detour passes through a point a quarter of the screen's height to one side of
            // the middle, kept away from the edges by the inner rectangle. For along (3,4) side is
            // (-0.8,0.6); the minimum length of 1 avoids dividing by zero.
            const Point along = to - from;
            const double length = std::max(1.0, distance(from, to));
            const Point side{-along.y / length, along.x / length};
            const Rect inside{screen.x + 0.15 * unit, screen.y + 0.2 * unit, screen.width - 0.3 * unit,
                              screen.height - 0.4 * unit};
            const Point mid = (from + to) / 2;
            const Point a = inside.clamp(mid + side * (0.25 * unit));
            const Point b = inside.clamp(mid - side * (0.25 * unit));
            const auto clear = [&](Point via) {
                return std::ranges::none_of(avoided, [&](const Clip& one) {
                    return nearStretch(one.position(), from, via, 0.12 * unit) ||
                           nearStretch(one.position(), via, to, 0.12 * unit);
                });
            };
            // Side b is taken only if it alone is clear; when both are blocked, a is used all the
            // same.
            path.insert(path.begin(), clear(a) || !clear(b) ? a : b);
        }
        child.pressAt(path.front());
        for (const Point& point : path) {
            child.moveTo(point);
            Point last = snakeHead.position();
            // Allows about four seconds for each point, and counts the snake as arrived within
            // 0.04 of the screen's height.
            for (int tick = 0; tick < 40 && distance(snakeHead.position(), point) > 0.04 * unit; ++tick) {
                child.wait(100ms);
                if (!child.playing() || !screen.contains(goal.position()))
                    break;
                // The first ticks are exempt, so that a snake that has yet to set off does not
                // count as stopped.
                if (snakeHead.position() == last && tick > 5)
                    break; // It has stopped under the finger, as after the fifth adjective.
                last = snakeHead.position();
            }
            if (!child.playing() || !screen.contains(goal.position()))
                break;
        }
        if (child.playing())
            child.release();
        child.wait(150ms);
    }
}

} // namespace zunto
