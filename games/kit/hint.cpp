/*
 * Keeps one hand and three handles on what drives it: the delayed start, the watch on the press
 * and the tween. `pointAt` dismisses all of them before it shows a hand, and the glides begin with
 * it. They repeat because the end of each tween starts the next round.
 */
#include "games/kit/hint.h"

#include <utility>

namespace zunto {

void Hint::pointAt(const Clip& hand, Point at)
{
    dismiss();
    shown = hand.moveTo(at).show().gotoAndPlay(1);
}

void Hint::glide(const Clip& hand, Point from, Point to, Duration length, Ease ease)
{
    glide(hand, [from] { return from; }, [to] { return to; }, length, ease);
}

void Hint::glide(const Clip& hand, Spot from, Spot to, Duration length, Ease ease)
{
    pointAt(hand, from());
    glideOnce(from, to, length, ease);
}

void Hint::glideOnce(const Spot& from, const Spot& to, Duration length, Ease ease)
{
    const auto again = [=, this] { glideOnce(from, to, length, ease); };
    // The callback holds copies of both spots, because it runs long after the references passed in
    // may have ended.
    motion = scope.tween(shown.moveTo(from()), length, {.to = {.position = to()}, .ease = ease, .onEnd = again});
}

void Hint::pressAndGlide(const Clip& hand, Spot from, Spot to, Duration length, Ease ease)
{
    pointAt(hand, from());
    pressOnce(from, to, length, ease);
}

void Hint::pressOnce(const Spot& from, const Spot& to, Duration length, Ease ease)
{
    shown.moveTo(from()).gotoAndPlay(1);
    pressing = scope.eachFrame([=, this] {
        if (!shown.atLastFrame())
            return;
        // Without this, each later frame that finds the hand on its last frame would start another
        // tween.
        pressing.cancel();
        const auto again = [=, this] { pressOnce(from, to, length, ease); };
        motion = scope.tween(shown.stop(), length, {.to = {.position = to()}, .ease = ease, .onEnd = again});
    });
}

void Hint::after(Duration delay, Action show)
{
    dismiss();
    waiting = scope.after(delay, std::move(show));
}

void Hint::dismiss()
{
    waiting.cancel();
    pressing.cancel();
    motion.kill();
    // Emptying `shown` makes a second dismissal leave the hand alone.
    if (const Clip hand = std::exchange(shown, {}))
        hand.gotoAndStop(1).hide();
}

void Hint::dismiss(const Clip& parent, std::string_view name)
{
    if (const Clip hand = parent.find(name))
        hand.gotoAndStop(1).hide();
}

} // namespace zunto
