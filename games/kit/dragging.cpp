/*
 * Carries one held clip from press to release and settles where it ends up. A press leads to
 * `pickUp`; `drop` asks the judge and `putBack` skips it. `sendHome` moves the thing back at once,
 * or by a tween that `returning` remembers so that `pickUp` can catch it.
 */
#include "games/kit/dragging.h"

#include <algorithm>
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
    std::erase_if(returning, [](const WayHome& way) { return !way.glide.active(); });
    const auto way = std::ranges::find(returning, thing, &WayHome::thing);
    const bool underWay = way != returning.end();
    if (underWay && !way->catchable)
        return;
    if (underWay)
        way->glide.kill();

    thingHeld = thing;
    heldBy = rules;
    // A thing caught in mid-glide is not at home, so its home comes from the glide's record; its
    // present position would make the halfway point its new home.
    heldFrom = underWay ? way->home : thing.position();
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
    // `thingHeld` is emptied before the judge runs, so a `drop` or `putBack` called from inside
    // the judge finds nothing held and does nothing.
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
    if (!heldBy.glide) {
        thing.moveTo(heldFrom);
        return;
    }
    const Glide& glide = *heldBy.glide;
    TweenOptions way{.to = glide.look, .ease = glide.ease, .onEnd = glide.onHome};
    way.to.position = heldFrom;
    returning.push_back({thing, heldFrom, scope.tween(thing, glide.time, way), glide.catchable});
}

} // namespace zunto
