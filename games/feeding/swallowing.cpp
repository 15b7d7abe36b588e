/*
 * Takes a food to a mouth and shrinks it with one tween or two in turn, the newest kept in
 * `shrinking`. A swallow locks the whole layer of foods before its gulp and unlocks it from the
 * gulp's end, and `free` reads the same handle so as not to unlock too early.
 */
#include "games/feeding/swallowing.h"

namespace zunto {

void Swallowing::gulp(const Clip& food, Point mouth, const Gulp& way, Action then)
{
    // The end size is relative to the scale at the call: a food at 0.5 with a way of 0.01 ends at
    // 0.005.
    const double scale = food.scaleX() * way.scale;
    if (way.glide == Duration{}) {
        food.moveTo(mouth);
    } else if (way.shrinksThere) {
        shrinking = scope.tween(food, way.glide,
                                {.to = {.position = mouth}, .ease = way.ease, .onEnd = [this, food, scale, way, then] {
                                     shrinking = scope.tween(food, way.shrink,
                                                             {.to = {.scale = scale}, .ease = way.ease, .onEnd = then});
                                 }});
        return;
    } else {
        shrinking =
            scope.tween(food, way.glide, {.to = {.position = mouth, .scale = scale}, .ease = way.ease, .onEnd = then});
        return;
    }
    shrinking = scope.tween(food, way.shrink, {.to = {.scale = scale}, .ease = way.ease, .onEnd = then});
}

void Swallowing::swallow(const Clip& foods, const Clip& food, const Clip& mouth)
{
    lock(foods, true);
    gulp(food, food.parent().fromRoot(mouth.toRoot()), swallowWhole, [foods, food] {
        food.hide();
        lock(foods, false);
    });
}

void Swallowing::free(const Clip& foods) const
{
    if (!shrinking.active())
        lock(foods, false);
}

void Swallowing::lock(const Clip& foods, bool locked)
{
    foods.setInput(locked ? Input::None : Input::Normal);
}

} // namespace zunto
