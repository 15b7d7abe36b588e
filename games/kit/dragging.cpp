#include "games/kit/dragging.h"

#include <utility>

namespace zunto {

void Dragging::offer(const Clip& thing, DragRules rules)
{
    scope.onPress(thing, [this, thing, rules = std::move(rules)] { pickUp(thing, rules); });
}

void Dragging::withdraw(const Clip& thing)
{
    scope.offPress(thing);
    if (thing == thingHeld)
        letGo();
}

void Dragging::putBack()
{
    if (thingHeld)
        sendHome(letGo());
}

void Dragging::pickUp(const Clip& thing, const DragRules& rules)
{
    thingHeld = thing;
    heldBy = rules;
    heldFrom = thing.position();
    for (const WayHome& way : returning) {
        if (way.thing == thing && way.glide.active()) {
            heldFrom = way.home;
            way.glide.kill();
        }
    }
    if (rules.raised)
        thing.raise();
    drag = scope.drag(thing, {.centred = rules.centred, .bounds = rules.bounds, .onDrop = [this] { drop(); }});
    if (heldBy.onPickUp)
        heldBy.onPickUp(thing);
}

void Dragging::drop()
{
    if (!thingHeld)
        return;
    const Clip thing = letGo();
    switch (heldBy.judge ? heldBy.judge(thing) : Drop::Returned) {
    case Drop::Taken: scope.offPress(thing); break;
    case Drop::Returned: sendHome(thing); break;
    case Drop::Left: break;
    }
}

Clip Dragging::letGo()
{
    drag.cancel();
    return std::exchange(thingHeld, {});
}

void Dragging::sendHome(const Clip& thing)
{
    if (heldBy.returnTime == Duration::zero()) {
        thing.moveTo(heldFrom);
        return;
    }
    std::erase_if(returning, [](const WayHome& way) { return !way.glide.active(); });
    const Tween glide =
        scope.tween(thing, heldBy.returnTime, {.to = {.position = heldFrom}, .ease = heldBy.returnEase});
    returning.push_back({thing, heldFrom, glide});
}

} // namespace zunto
