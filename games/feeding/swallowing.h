#pragma once

#include "runtime/scope.h"

namespace zunto {

/// A food that a monster has taken shrinks into its mouth, and while it does no food can be picked up.
class Swallowing {
public:
    explicit Swallowing(Scope& scope) : scope(scope) {}

    /// The food moves onto the mouth and shrinks to a hundredth of its size in half a second; then it is hidden
    /// and the foods, which lie in `foods`, can be picked up again.
    void swallow(const Clip& foods, const Clip& food, const Clip& mouth);
    /// For an eating that ends: the foods can be picked up again, unless one is still shrinking, whose end alone
    /// frees them.
    void free(const Clip& foods) const;
    static void lock(const Clip& foods, bool locked);

private:
    Scope& scope;
    Tween shrinking;
};

} // namespace zunto
