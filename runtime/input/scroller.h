#pragma once

#include "runtime/base/geometry.h"

#include <memory>

namespace zunto {

class Scroll;

enum class Axis { Horizontal, Vertical };

/// A handle to a touch scroller. All of it is harmless once the scroller is released.
class Scroller {
public:
    Scroller() = default;
    explicit Scroller(std::shared_ptr<Scroll> scroll) : scroll(std::move(scroll)) {}

    /// How far the content has been scrolled, from 0 up. The content stands at minus this.
    Point position() const;
    /// At once, clamped to the content's present bounds.
    void scrollTo(Point position) const;
    /// Whether a finger or its inertia moves it.
    bool moving() const;
    void release() const;

private:
    std::shared_ptr<Scroll> scroll;
};

} // namespace zunto
