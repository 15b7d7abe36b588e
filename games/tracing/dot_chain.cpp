/*
 * Drives one chain of dots through a small cycle of subscriptions: a press starts following the
 * movie's move and release, each move redraws the band and may join the next dot, and a release
 * ends the following. Progress is kept in `reached` alone, so a lift costs the child nothing.
 * `lay` has to run first, since it supplies the clips, rules and hooks that the other methods use.
 */
#include "games/tracing/dot_chain.h"

#include "games/tracing/contract.h"

namespace zunto {

void DotChain::lay(const Clip& root, const Clip& dotLayer, const Clip& bandLayer, DotChainRules chainRules,
                   Hooks gameHooks)
{
    movie = root;
    layer = dotLayer;
    band = bandLayer;
    rules = chainRules;
    hooks = std::move(gameHooks);
    reached = 1;
    dots = 0;
    while (layer.find(tracing::dot, dots + 1))
        ++dots;
    for (int k = 1; k <= dots; ++k)
        dot(k).setInput(Input::Whole);
    scope.onPress(dot(1), [this] { press(); });
}

Clip DotChain::dot(int number) const
{
    return layer.child(tracing::dot, number);
}

void DotChain::press()
{
    if (rules.holdsLastBand && complete())
        return;
    if (hooks.pressed)
        hooks.pressed();
    scope.onMove(movie, [this](const PointerEvent& event) { move(event); });
    scope.onRelease(movie, [this] { lift(); });
}

void DotChain::move(const PointerEvent& event)
{
    // Without `holdsLastBand` the finger is still followed after the last join; this keeps
    // `reached + 1` from asking for a dot past the end.
    if (complete())
        return;
    if (hooks.moved)
        hooks.moved();
    band.clearDrawing().drawLine(band.fromRoot(dot(reached).toRoot()), band.fromRoot(event.position), rules.width,
                                 rules.colour);
    if (event.target == dot(reached + 1))
        join();
}

void DotChain::join()
{
    band.clearDrawing();
    if (rules.holdsLastBand && reached + 1 == dots) {
        band.drawLine(band.fromRoot(dot(reached).toRoot()), band.fromRoot(dot(dots).toRoot()), rules.width,
                      rules.colour);
        scope.off(movie, Pointer::Move);
        scope.off(movie, Pointer::Release);
    }
    // Runs before `reached` is raised, so it is the dot being left that loses its press.
    if (!rules.joinedStayPressable)
        scope.offPress(dot(reached));
    const Clip next = dot(++reached);
    if (reached < dots)
        scope.onPress(next, [this] { press(); });
    if (hooks.joined)
        hooks.joined(reached);
}

void DotChain::lift()
{
    band.clearDrawing();
    scope.off(movie, Pointer::Move);
    scope.off(movie, Pointer::Release);
}

} // namespace zunto
