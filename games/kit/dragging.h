#pragma once

#include "runtime/scope.h"

namespace zunto {

/// What becomes of a thing that has been let go.
enum class Drop {
    Taken, ///< It stays as the judge left it, and cannot be picked up again.
    Returned, ///< It goes back to where it was picked up.
    Left ///< It stays as the judge left it, and can be picked up again.
};

/// How a returned thing travels home.
struct Glide {
    Duration time;
    Ease ease = Ease::QuadOut;
    Look look; ///< What else it takes on along the way, such as the size that it had.
    bool catchable = true; ///< Otherwise it cannot be picked up until it is home.
    Action onHome;
};

struct DragRules {
    std::function<void(const Clip&)> onPickUp;
    /// Runs at the release, wherever that falls. Without a judge the thing always returns, as a tool does.
    std::function<Drop(const Clip&)> judge;
    bool raised = true; ///< Picking it up moves it above its siblings.
    bool centred = false; ///< Its origin jumps to the finger.
    std::optional<Rect> bounds; ///< For its origin, in its parent's space.
    std::optional<Glide> glide; ///< Without one, a thing that is returned is at home at once.
};

/// Drag, judge and return. A thing that is caught while it glides home keeps that home.
class Dragging {
public:
    explicit Dragging(Scope& scope) : scope(scope) {}

    /// From now on a press picks the thing up. This is the scope's press listener on it.
    void offer(const Clip& thing, DragRules rules);
    /// It can no longer be picked up. If it is held, it stays where it is, unjudged.
    void withdraw(const Clip& thing);
    /// Ends the drag, if there is one, as if the finger had been lifted.
    void drop();
    /// The same, but returns the thing without judging it.
    void putBack();

    /// Tests false while nothing is held.
    const Clip& held() const { return thingHeld; }
    /// Where the thing that is held, or was held last, came from.
    Point home() const { return heldFrom; }

private:
    struct WayHome {
        Clip thing;
        Point home;
        Tween glide;
        bool catchable;
    };

    void pickUp(const Clip& thing, const DragRules& rules);
    Clip letGo();
    void sendHome(const Clip& thing);

    Scope& scope;
    Clip thingHeld;
    Point heldFrom;
    DragRules heldBy;
    Subscription drag;
    std::vector<WayHome> returning;
};

} // namespace zunto
