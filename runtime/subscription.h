#pragma once

#include <memory>

namespace zunto {

class Effect;

/// Names a timer, listener, per-frame handler, frame script, load or drag of a scope, so that it can be ended early.
///
/// Dropping the handle ends nothing. The variable that holds it is the subscription's identity: assigning to it ends
/// what it held, so `walk = scope.eachFrame(...)` done twice leaves one handler, in the place of the first.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Effect> effect) : effect(std::move(effect)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& next) noexcept;

    bool active() const;
    /// Harmless when it is over already, and safe from inside its own callback.
    void cancel();

private:
    std::weak_ptr<Effect> effect;
};

} // namespace zunto
