#pragma once

#include "runtime/display/node.h"
#include "runtime/input/pointer_event.h"
#include "runtime/input/scroll.h"

#include <span>

namespace zunto {

class Drag;

/// The one pointer: turns presses, moves and releases into events, drags and scrolls.
class Finger {
public:
    Finger(Loop& loop, Clip root) : loop(loop), root(std::move(root)) {}

    EffectList<Scroll> scrolls;

    Point position() const { return at; }
    bool down() const { return isDown; }

    void press(Point point);
    void move(Point point);
    void release(Point point, bool mayTap);
    void wheel(Point point, double distance);

    /// When the move that is being held back is to be delivered.
    Duration nextMoveDue() const;
    void deliverMove();

    std::shared_ptr<Effect> startDrag(Owner& owner, const Clip& clip, DragOptions options);
    /// Keeps the dragged object under the pointer, also when it is its parent that has moved.
    void updateDrag();

private:
    using Chain = std::vector<NodePtr>;

    /// Runs the listeners that the objects have now, each in a turn of its own.
    void dispatch(Pointer event, const NodePtr& target, std::span<const NodePtr> objects);
    void crossTo(const Chain& chain);
    /// The scrollers around the target, the innermost first.
    std::vector<std::shared_ptr<Scroll>> scrollsAround(const Chain& chain);
    void updateScroll();
    void drop();
    Chain releaseRoute(const Chain& chain) const;

    Loop& loop;
    Clip root;
    Point at;
    Point pressedAt;
    bool isDown = false;
    bool tapSpoiled = false;
    bool movePending = false;
    Duration movedAt{};
    Chain pressed; ///< The press's target and its ancestors, as they were then.
    Chain entered;
    std::weak_ptr<Drag> drag;
    std::weak_ptr<Scroll> scrolling;
};

} // namespace zunto
