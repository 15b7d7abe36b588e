#pragma once

#include "runtime/scope.h"

namespace zunto {

/// How a food goes into a mouth: it glides there (or jumps, without a glide), and shrinks, on its way or once it is
/// there.
struct Gulp {
    Duration glide{};
    Duration shrink{};
    double scale = 0; ///< Of the size that it had, at the end.
    Ease ease = Ease::QuadOut;
    bool shrinksThere = false; ///< It shrinks once it is at the mouth, not on its way.
};

/// A monster's swallow: the food is on the mouth at once and shrinks to a hundredth of its size in half a second.
inline constexpr Gulp swallowWhole{.shrink = std::chrono::milliseconds{500}, .scale = 0.01, .ease = Ease::QuintInOut};

/// Foods that go into mouths. While a monster swallows one, no food can be picked up.
class Swallowing {
public:
    explicit Swallowing(Scope& scope) : scope(scope) {}

    /// The food goes to a point of its parent's space in the gulp's way, and the action follows.
    void gulp(const Clip& food, Point mouth, const Gulp& way, Action then);
    /// `swallowWhole` onto the mouth; then it is hidden and the foods, which lie in `foods`, can be picked up again.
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
