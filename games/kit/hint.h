#pragma once

#include "runtime/scope.h"

namespace zunto {

/// A hand or an arrow that shows the child what to do. Points are in the space of the hand's parent. It shows one
/// hand at a time: each call dismisses what the one before began.
class Hint {
public:
    using Spot = std::function<Point()>;

    explicit Hint(Scope& scope) : scope(scope) {}

    /// Shows the hand at a point, playing from its first frame.
    void pointAt(const Clip& hand, Point at);
    /// Glides from one point to the other, jumps back and glides again.
    void glide(const Clip& hand, Point from, Point to, Duration length, Ease ease = Ease::QuadOut);
    /// The same between things that move: both points are asked for anew before each glide.
    void glide(const Clip& hand, Spot from, Spot to, Duration length, Ease ease = Ease::QuadOut);
    /// The same, but before each glide the hand plays its frames through where it starts, as a press, and then
    /// glides on its last frame.
    void pressAndGlide(const Clip& hand, Spot from, Spot to, Duration length, Ease ease = Ease::QuadOut);
    /// Runs the action, which shows the hint, after a while, unless the hint is dismissed first.
    void after(Duration delay, Action show);
    /// Hides and rewinds the hand, and forgets one that was still to come.
    void dismiss();

    /// For a hint that the movie shows by itself: hides and rewinds the child of that name, if there is one.
    static void dismiss(const Clip& parent, std::string_view name);

private:
    void glideOnce(const Spot& from, const Spot& to, Duration length, Ease ease);
    void pressOnce(const Spot& from, const Spot& to, Duration length, Ease ease);

    Scope& scope;
    Clip shown;
    Tween motion;
    Subscription waiting;
    Subscription pressing;
};

} // namespace zunto
