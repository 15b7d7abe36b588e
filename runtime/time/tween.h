#pragma once

#include "runtime/base/colour.h"
#include "runtime/base/duration.h"
#include "runtime/base/ease.h"
#include "runtime/base/geometry.h"

#include <functional>
#include <memory>
#include <vector>

namespace zunto {

class Motion;

/// Values for those properties of an object that a tween changes.
struct Look {
    std::optional<Point> position; ///< Both x and y.
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale; ///< Both scaleX and scaleY.
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> rotation;
    std::optional<double> alpha;
    std::optional<Tint> tint;
};

struct TweenOptions {
    /// Set at once. A property that only this names goes back to the value that it had.
    Look from;
    Look to;
    /// A smooth path from where the object stands through these points, ending on the last.
    std::vector<Point> through;
    Ease ease = Ease::QuadOut;
    Duration delay{};
    bool stopped = false; ///< Waits for `Tween::start`.
    std::function<void()> onEnd;
};

/// A handle to a tween. A tween that begins takes over the properties that it shares with older ones; one that is
/// left with none counts as killed.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<Motion> motion) : motion(std::move(motion)) {}

    /// Sets off a tween that was made stopped.
    void start() const;
    /// Leaves the object as it is, and gives no completion.
    void kill() const;
    /// Until it has ended or been killed.
    bool active() const;

private:
    std::weak_ptr<Motion> motion;
};

} // namespace zunto
