#pragma once

#include "runtime/clip.h"
#include "runtime/engine/loop.h"
#include "runtime/time/tween.h"

#include <array>

namespace zunto {

/// The inside of a Tween. Ticks move it along; the clock ends it.
class Motion : public Timed {
public:
    Motion(Loop& loop, EffectList<Motion>& all, Clip clip, Duration length, TweenOptions options);

    const Clip clip;

    /// Sets the start values, and starts unless the tween was made stopped.
    void prepare();
    void start();
    /// Gives the object the values of this moment.
    void update();

private:
    enum Property { X, Y, ScaleX, ScaleY, Rotation, Alpha, TintShare, PropertyCount };
    using Values = std::array<std::optional<double>, PropertyCount>;
    enum class Phase { Stopped, Delayed, Running };

    static Values valuesOf(const Look& look);
    Values present() const;
    void apply(const Values& values) const;
    void begin();
    void show(double progress);
    Point alongPath(double progress) const;
    void due() override;

    Loop& loop;
    EffectList<Motion>& all;
    const Duration length;
    TweenOptions options;
    Phase phase = Phase::Stopped;
    Duration startedAt{};
    Values from;
    Values to; ///< Has a value for each property that this tween still holds.
    Tint fromTint;
    Tint toTint;
    std::vector<Point> path;
};

} // namespace zunto
