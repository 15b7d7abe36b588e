/*
 * Has the dots joined in the order of their numbers. A press starts the rubber band, each move
 * redraws it from the current dot, and reaching the next dot plays a segment and moves `ptCounter`
 * on. The move handler stays on after a join, so one drag can join several dots, and after a lift
 * the child can press the current dot to go on.
 */
#include "games/tracing/wash_dots.h"

#include "games/kit/bearing.h"
#include "games/kit/names.h"
#include "runtime/movie_error.h"

#include <cmath>

namespace zunto {

void WashDots::start(const Clip& movieRoot, const Clip& vehicle, Action then)
{
    movie = movieRoot;
    currentMc = vehicle;
    onJoined = std::move(then);
    dots = numberedChildren(currentMc[tracing::wash::outline].show(), tracing::dot);
    ptTotalCounter = static_cast<int>(dots.size());
    // The hand and the first pulse both need dot 2.
    if (ptTotalCounter < 2)
        throw MovieError{currentMc.path() + " has no dots to join"};

    for (const Clip& each : dots)
        each.setInput(Input::Whole);
    for (int k = 1; k < ptTotalCounter; ++k)
        segment(k).gotoAndStop(1).hide();
    // There is one more segment than there are joins: with five dots, segments 1 to 4 are played
    // by the joins, and segment 5 stands fully drawn from the start.
    const Clip given = segment(ptTotalCounter);
    given.gotoAndStop(given.frameCount()).show();
    _shapeDot = currentMc.addAt(scope.stage().makeClip(), 0);

    tweenAnim();
    showHand();
    scope.onPress(dot(1), [this] { mcDown(); });
}

void WashDots::showHand()
{
    const Point from = dot(1).toRoot();
    const Point to = dot(2).toRoot();
    const double degrees = bearing(from, to);
    hint.glide(movie[tracing::hintHand].setRotation(degrees), from, to, 2s, Ease::QuadInOut);
}

void WashDots::tweenAnim()
{
    const Clip next = dot(ptCounter + 1);
    // The dot must be at rest whenever this runs, or the pulse would grow from a wrong scale. The
    // shrinking half ends at the resting scale, and stopPulse restores it.
    restingScale = next.scaleX();
    const auto tweencomp = [this, next] {
        pulse = scope.tween(next, 300ms, {.to = {.scale = restingScale}, .onEnd = [this] { tweenAnim(); }});
    };
    pulse = scope.tween(next, 300ms, {.to = {.scale = 1.4 * restingScale}, .onEnd = tweencomp});
}

void WashDots::stopPulse()
{
    pulse.kill();
    dot(ptCounter + 1).setScale(restingScale);
}

void WashDots::mcDown()
{
    if (ptCounter == 1)
        sounds.sayNumber(1);
    scope.onMove(movie, [this](const PointerEvent& event) { drawLine(event); });
    scope.onRelease(movie, [this] { removeLine(); });
}

void WashDots::removeLine()
{
    _shapeDot.clearDrawing();
    scope.off(movie, Pointer::Move);
    scope.off(movie, Pointer::Release);
}

void WashDots::drawLine(const PointerEvent& event)
{
    hint.dismiss();
    // After the last join there is no next dot, and asking for it below would throw.
    if (ptCounter == ptTotalCounter)
        return;
    const Point finger = currentMc[tracing::wash::outline].fromRoot(event.position);
    _shapeDot.clearDrawing().drawLine(dot(ptCounter).position(), finger, 5, Colour::rgb(0x000000));
    if (!pulse.active())
        tweenAnim();
    if (event.target == dot(ptCounter + 1))
        join();
}

void WashDots::join()
{
    // Comes before `ptCounter` moves on, because stopPulse restores the dot that is next at that
    // moment.
    stopPulse();
    _shapeDot.clearDrawing();
    const Clip drawn = segment(ptCounter);
    timelines.playOnce(drawn);
    sounds.sayNumber(++ptCounter);
    if (ptCounter < ptTotalCounter)
        scope.onPress(dot(ptCounter), [this] { mcDown(); });
    else
        timelines.atFrame(drawn, drawn.frameCount() - 1, [this] { finish(); });
}

void WashDots::finish()
{
    removeLine();
    currentMc[tracing::wash::outline].hide();
    for (int k = 1; k <= ptTotalCounter; ++k)
        segment(k).hide();
    onJoined();
}

} // namespace zunto
