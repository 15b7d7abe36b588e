#include "games/feeding/swallowing.h"

namespace zunto {

void Swallowing::swallow(const Clip& foods, const Clip& food, const Clip& mouth)
{
    lock(foods, true);
    food.moveTo(food.parent().fromRoot(mouth.toRoot()));
    const double scale = food.scaleX();
    shrinking =
        scope.tween(food, 500ms, {.to = {.scale = scale / 100}, .ease = Ease::QuintInOut, .onEnd = [foods, food] {
                                      food.hide();
                                      lock(foods, false);
                                  }});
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
