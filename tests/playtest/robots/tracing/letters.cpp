#include "games/kit/names.h"
#include "games/tracing/contract.h"
#include "tests/playtest/kit/child.h"

#include <cmath>

namespace zunto {
namespace {

/// How far this unsteady finger strays from the line, as a share of the screen's height.
constexpr double wobble = 0.04;

/// The stroke that is being traced: the first whose guide line shows.
int currentStroke(const Clip& letter)
{
    for (const Clip& line : numberedChildren(letter, tracing::letters::guide))
        if (line.visible())
            return numberOf(line);
    return 0;
}

/// Follows the stroke from as far as it is filled, swaying from one side to the other.
void traceOn(Child& child, const Clip& letter, int stroke)
{
    const std::vector<Clip> points = numberedChildren(letter, tracing::letters::controlPoints(stroke));
    const Clip reveal = letter.child(tracing::letters::reveal, stroke);
    const int spans = int(points.size()) - 3;
    for (int k = 2 + (reveal.frame() - 1) * spans / reveal.frameCount(); k < spans + 2; ++k) {
        const Point along = points[k + 1].toRoot() - points[k - 1].toRoot();
        const Point across = Point{-along.y, along.x} / distance(along, {});
        child.moveTo(points[k].toRoot() + across * (wobble * child.screen().height * std::sin(k * 0.9)));
        if (currentStroke(letter) != stroke)
            return;
    }
    child.wait(200ms);
}

} // namespace

void playLetterTracing(Child& child)
{
    const Clip letter = child.movie()[tracing::letters::page];
    const Clip creature = letter[tracing::letters::creature];
    const auto busy = [&] { return creature[tracing::letters::creatureMoods].frame() > 2 || !creature.visible(); };
    child.speed = 0.6;
    while (child.playing()) {
        if (busy())
            continue;
        // Over a dot the creature is invisible, and the child presses the food.
        if (creature.alpha() == 0)
            child.pressAt(letter.child(tracing::letters::food, 2).toRoot());
        else if (!child.press(creature))
            continue;
        for (int traced = 0; !busy() && traced != currentStroke(letter);)
            traceOn(child, letter, traced = currentStroke(letter));
        child.release();
    }
}

} // namespace zunto
