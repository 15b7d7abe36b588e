#pragma once

#include "runtime/scope.h"

namespace zunto {

/// The end screen of the activity templates: the movie's `cover` fills the screen, and its `bgameover` plays once in
/// the middle, with a fanfare. What it starts belongs to the scope, so the object itself need not be kept.
class ActivitiesCommon {
public:
    explicit ActivitiesCommon(Scope& scope) : scope(scope) {}

    /// Puts the end screen out of sight until it is wanted.
    static void hide(const Clip& movie);
    void playFinalAnimation(const Clip& movie, Action onFinalAnimationComplete);

private:
    Scope& scope;
};

} // namespace zunto
