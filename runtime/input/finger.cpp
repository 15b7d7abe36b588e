/*
 * Turns the raw input of one pointer into events, drags and scrolls. A press records the chain of
 * objects under it, moves are thinned out to one per interval, and a release flushes the last move
 * before it ends the gesture. Each step first moves what is dragged or scrolled and then picks
 * again, so events go to what now lies under the finger. Handlers run in turns and may change the
 * scene or the gesture, so the methods work on local copies and update the shared state before
 * they dispatch.
 */
#include "runtime/input/finger.h"

#include "runtime/input/listeners.h"
#include "runtime/input/picking.h"

#include <algorithm>
#include <cmath>

namespace zunto {
namespace {

constexpr Duration moveInterval = 16ms;
/// How far a finger may wander, as a share of the stage's height, before it scrolls. Small fingers wobble.
constexpr double scrollSlop = 0.025;

bool holds(const std::vector<NodePtr>& chain, const NodePtr& node)
{
    return std::ranges::find(chain, node) != chain.end();
}

} // namespace

// Ties an object to the pointer until it is dropped or another drag replaces it. Finger holds it
// weakly, so it can also end from elsewhere.
class Drag : public Effect {
public:
    Drag(Clip clip, DragOptions options) : Effect("drag"), clip(std::move(clip)), options(std::move(options)) {}

    /// The pointer in the space in which the object stands.
    Point inParent(Point onRoot) const { return clip.parent() ? clip.parent().fromRoot(onRoot) : onRoot; }

    const Clip clip;
    const DragOptions options;
    Point grip; ///< From the pointer to the object's origin.
};

void Finger::dispatch(Pointer event, const NodePtr& target, std::span<const NodePtr> objects)
{
    // The route is complete before the first handler runs, so a listener added by a handler misses
    // this event. One that a handler has ended is skipped by the check below.
    std::vector<std::pair<NodePtr, std::shared_ptr<Listener>>> route;
    for (const NodePtr& object : objects)
        if (object->listeners)
            for (auto& listener : object->listeners->list.snapshot())
                if (listener->event == event)
                    route.emplace_back(object, std::move(listener));

    const Clip hit{target};
    // The captured copy of the handler pointer keeps the callable alive while it runs, even if the
    // listener lets go of it meanwhile.
    for (const auto& [object, listener] : route)
        if (listener->active())
            loop.turn([&, handler = listener->handler] { handler->call({hit, Clip{object}, at}); });
}

void Finger::crossTo(const Chain& chain)
{
    // When the pointer goes from [icon, panel, root] to [label, panel, root], the icon gets Leave
    // and the label gets Enter; panel and root are in both chains and get neither. After a release
    // the former chain is empty, so a press enters the whole new chain.
    const Chain before = std::exchange(entered, chain);
    Chain left;
    std::ranges::copy_if(before, std::back_inserter(left), [&](const NodePtr& node) { return !holds(chain, node); });
    Chain reached;
    std::ranges::copy_if(chain, std::back_inserter(reached), [&](const NodePtr& node) { return !holds(before, node); });
    if (!left.empty())
        dispatch(Pointer::Leave, before.front(), left);
    dispatch(Pointer::Enter, chain.front(), reached);
}

void Finger::press(Point point)
{
    // A second press without a release closes the first one where it stood, without a tap.
    if (isDown)
        release(at, false);
    at = pressedAt = point;
    isDown = true;
    tapSpoiled = false;
    // Set back by one interval so that the first move is delivered without waiting.
    movedAt = loop.now() - moveInterval;
    const Chain chain = pressed = chainAt(root.node(), at);
    for (const auto& scroll : scrollsAround(chain)) {
        // Read before jumpTo, which sets the speed to zero. A press that stops a racing scroller
        // does not count as a tap.
        tapSpoiled = tapSpoiled || scroll->racing();
        if (scroll->moving())
            scroll->jumpTo(scroll->offset());
    }
    updateDrag();
    crossTo(chain);
    dispatch(Pointer::Press, chain.front(), chain);
}

void Finger::move(Point point)
{
    if (!isDown || point == at)
        return;
    // The position is current at once, though the event may wait. After a delivery at 100 ms,
    // moves at 105 and 110 become one event, due at 116 with the later position.
    at = point;
    movePending = true;
    if (nextMoveDue() <= loop.now())
        deliverMove();
}

Duration Finger::nextMoveDue() const
{
    return movePending ? movedAt + moveInterval : Duration::max();
}

void Finger::deliverMove()
{
    if (!std::exchange(movePending, false))
        return;
    movedAt = loop.now();
    updateDrag();
    updateScroll();
    const Chain chain = chainAt(root.node(), at);
    crossTo(chain);
    dispatch(Pointer::Move, chain.front(), chain);
}

void Finger::release(Point point, bool mayTap)
{
    if (!isDown)
        return;
    // Both calls need isDown to be still set: move ignores a raised finger, and updateDrag would
    // leave the object short of its final place.
    move(point);
    deliverMove();
    isDown = false;
    entered.clear();
    if (const auto scroll = std::exchange(scrolling, {}).lock(); scroll && scroll->active())
        scroll->letGo();

    const Chain chain = chainAt(root.node(), at);
    // Must come before the next line, which empties the press's chain.
    const Chain route = releaseRoute(chain);
    // The innermost object in both chains. A press on [icon, button, root] released on [label,
    // button, root] taps the button and then bubbles to the root.
    const auto common = std::ranges::find_first_of(chain, std::exchange(pressed, {}));
    drop();
    dispatch(Pointer::Release, chain.front(), route);
    // Looked up again here because a release handler may have taken the object off the display.
    if (mayTap && !tapSpoiled && common != chain.end() && (*common)->onDisplay())
        dispatch(Pointer::Tap, *common, {common, chain.end()});
}

/// The chain, with the movies in which the press began put in where the release has fallen outside them.
Finger::Chain Finger::releaseRoute(const Chain& chain) const
{
    Chain route = chain;
    // Each movie goes in front of the first object that contains it, so the route still runs from
    // the inside out.
    for (const NodePtr& node : pressed)
        if (node->movieRoot && node->onDisplay() && !holds(route, node))
            route.insert(std::ranges::find_if(route, [&](const NodePtr& other) { return other->contains(*node); }),
                         node);
    return route;
}

std::shared_ptr<Effect> Finger::startDrag(Owner& owner, const Clip& clip, DragOptions options)
{
    const Point origin = clip.position();
    const auto started = owner.make<Drag>(clip, std::move(options));
    // If the effect is already over when it comes back, the former drag stays in place.
    if (!started->active())
        return started;
    if (const auto former = std::exchange(drag, started).lock())
        former->end();
    // With the origin at (10, 10) and the pointer at (14, 12) the grip is (-4, -2), so a pointer
    // at (50, 50) puts the origin at (46, 48).
    if (!started->options.centred)
        started->grip = origin - started->inParent(at);
    updateDrag();
    return started;
}

void Finger::updateDrag()
{
    const auto held = drag.lock();
    if (!held || !held->active() || !isDown)
        return;
    // Worked out afresh from the pointer, not added up from steps, so an object held back by its
    // bounds is under the same grip again when the pointer returns.
    const Point wanted = held->inParent(at) + held->grip;
    held->clip.moveTo(held->options.bounds ? held->options.bounds->clamp(wanted) : wanted);
}

void Finger::drop()
{
    // The drag is forgotten before onDrop runs, so that onDrop can start a new one.
    const auto held = std::exchange(drag, {}).lock();
    if (!held || !held->active())
        return;
    held->end();
    if (held->options.onDrop)
        loop.turn(held->options.onDrop);
}

std::vector<std::shared_ptr<Scroll>> Finger::scrollsAround(const Chain& chain)
{
    const auto all = scrolls.snapshot();
    std::vector<std::shared_ptr<Scroll>> found;
    // Going by the chain first puts the innermost scroller in front, whatever the order of the
    // list.
    for (const NodePtr& node : chain)
        for (const auto& scroll : all)
            if (scroll->container.nodePtr() == node)
                found.push_back(scroll);
    return found;
}

void Finger::updateScroll()
{
    // The scroller that took the finger keeps it until the release. If it ends earlier, no other
    // takes over in this gesture.
    if (const auto scroll = scrolling.lock()) {
        if (scroll->active())
            scroll->follow(at);
        return;
    }
    for (const auto& scroll : scrollsAround(pressed)) {
        if (std::abs(scroll->along(at - pressedAt)) <= scrollSlop * root.height())
            continue;
        tapSpoiled = true;
        scrolling = scroll;
        // Grabbing at the point of the press makes the content catch up with the slop. On a stage
        // 800 high, the finger must go more than 20 units along the axis to get here.
        scroll->grab(pressedAt);
        scroll->follow(at);
        return;
    }
}

void Finger::wheel(Point point, double distance)
{
    const auto around = scrollsAround(chainAt(root.node(), point));
    if (!around.empty() && !isDown)
        around.front()->jumpTo(around.front()->offset() + distance);
}

} // namespace zunto
