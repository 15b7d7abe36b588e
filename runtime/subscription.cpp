/*
 * Assigns, tests and cancels through a weak handle, so an effect that is gone counts as over.
 */
#include "runtime/subscription.h"

#include "runtime/engine/effect.h"

namespace zunto {

Subscription& Subscription::operator=(Subscription&& next) noexcept
{
    const auto held = effect.lock();
    const auto newer = next.effect.lock();
    if (held == newer)
        return *this;
    if (held && newer && held->absorb(*newer)) {
        next.cancel();
        return *this;
    }
    // Stored before the old effect ends, so code run by that ending already finds the new one.
    effect = std::move(next.effect);
    if (held)
        held->end();
    return *this;
}

bool Subscription::active() const
{
    const auto held = effect.lock();
    return held && held->active();
}

void Subscription::cancel()
{
    if (const auto held = effect.lock())
        held->end();
}

} // namespace zunto
