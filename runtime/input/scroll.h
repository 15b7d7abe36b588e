#pragma once

#include "runtime/clip.h"
#include "runtime/engine/loop.h"
#include "runtime/input/scroller.h"
#include "runtime/movie/shape.h"

#include <deque>

namespace zunto {

/// The inside of a Scroller. Its offset is where the content stands, so there is no second copy to go stale.
class Scroll : public Timed {
public:
    Scroll(Loop& loop, Clip content, Clip container, Size window, Axis axis);

    const Clip container;
    const Axis axis;

    /// Puts the window on the container.
    void attach();
    /// The part of a point or an offset that lies along the axis.
    double along(Point point) const { return axis == Axis::Horizontal ? point.x : point.y; }
    double offset() const { return -along(content.position()); }
    /// Also stops a glide.
    void jumpTo(double target);
    bool moving() const { return held || speed != 0; }
    /// Whether it glides so fast that a touch is meant to stop it, and not to tap.
    bool racing() const;

    void grab(Point onRoot);
    void follow(Point onRoot);
    void letGo();

private:
    struct Sample {
        Duration time;
        double offset;
    };

    /// False if the target lay beyond an end.
    bool place(double target);
    void scheduleGlide();
    void due() override;
    void ended() override;

    Loop& loop;
    const Clip content;
    const Size window;
    std::shared_ptr<const Path> formerClip;
    bool held = false;
    double anchor = 0; ///< The point of the content that is under the finger.
    std::deque<Sample> samples;
    double speed = 0; ///< Units a second.
    Duration glidedAt{};
    bool glideScheduled = false;
};

} // namespace zunto
