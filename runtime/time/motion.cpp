/*
 * Runs one tween of one clip through three phases. `prepare` turns the options into the arrays
 * `from` and `to` and shows the start values; `start` waits out the delay or goes straight to
 * `begin`, which takes shared properties from older running tweens. Then `update` shows eased
 * values until `due` shows the end and runs `onEnd`. An entry in `to` marks a property as still
 * held.
 */
#include "runtime/time/motion.h"

#include <algorithm>

namespace zunto {

Motion::Motion(Loop& loop, EffectList<Motion>& all, Clip clip, Duration length, TweenOptions options)
    : Timed("tween"), clip(std::move(clip)), loop(loop), all(all), length(std::max(length, Duration{})),
      options(std::move(options))
{
}

// A position hides x and y, but scaleX and scaleY win over scale: scale 2 with scaleX 3 gives 3
// and 2. A tint leaves only a 0, to mark that it is named.
Motion::Values Motion::valuesOf(const Look& look)
{
    const auto either = [](std::optional<double> first, std::optional<double> second) {
        return first ? first : second;
    };
    return {look.position ? look.position->x : look.x,
            look.position ? look.position->y : look.y,
            either(look.scaleX, look.scale),
            either(look.scaleY, look.scale),
            look.rotation,
            look.alpha,
            look.tint ? std::optional{0.0} : std::nullopt};
}

Motion::Values Motion::present() const
{
    return {clip.x(), clip.y(), clip.scaleX(), clip.scaleY(), clip.rotation(), clip.alpha(), 0.0};
}

// The setters for place and scale take pairs, so a missing half is read back from the clip and
// stays as it is.
void Motion::apply(const Values& values) const
{
    if (values[X] || values[Y])
        clip.moveTo({values[X].value_or(clip.x()), values[Y].value_or(clip.y())});
    if (values[ScaleX] || values[ScaleY])
        clip.setScale(values[ScaleX].value_or(clip.scaleX()), values[ScaleY].value_or(clip.scaleY()));
    if (values[Rotation])
        clip.setRotation(*values[Rotation]);
    if (values[Alpha])
        clip.setAlpha(*values[Alpha]);
    if (values[TintShare])
        clip.setTint(mix(fromTint, toTint, *values[TintShare]));
}

void Motion::prepare()
{
    if (!options.through.empty())
        options.to.position = options.through.back();
    from = valuesOf(options.from);
    to = valuesOf(options.to);
    // Must be read before `apply(from)` changes the clip, or a property named only in `from` would
    // get its start value as its target.
    const Values before = present();
    for (int property = 0; property < PropertyCount; ++property)
        if (from[property] && !to[property])
            to[property] = before[property];
    // A tint is tweened as the share of the way from one tint to the other.
    if (to[TintShare])
        to[TintShare] = 1;
    // `apply` mixes these two tints, so both are set before it runs.
    fromTint = options.from.tint.value_or(Tint{});
    toTint = options.to.tint.value_or(clip.tint());
    apply(from);
    if (!options.stopped)
        start();
}

void Motion::start()
{
    if (!active() || phase != Phase::Stopped)
        return;
    phase = Phase::Delayed;
    startedAt = loop.now() + std::max(options.delay, Duration{});
    if (options.delay > 0ms)
        loop.schedule(sharedAs<Motion>(), startedAt);
    else
        begin();
}

void Motion::begin()
{
    // This tween is not Running yet, so the loop passes over it. An older tween of x and alpha
    // that loses x goes on with alpha; one that loses its last property ends without `onEnd`.
    for (const auto& older : all.snapshot()) {
        if (older->clip != clip || older->phase != Phase::Running)
            continue;
        bool lost = false;
        for (int property = 0; property < PropertyCount; ++property)
            if (to[property] && std::exchange(older->to[property], std::nullopt))
                lost = true;
        if (lost && older->to == Values{})
            older->end();
    }

    phase = Phase::Running;
    if (!from[TintShare])
        fromTint = clip.tint();
    // Start values that were not given are read now, so a delayed tween sets off from where the
    // clip stands after the delay. `present` fills every property, so `show` finds no gap in
    // `from`.
    const Values now = present();
    for (int property = 0; property < PropertyCount; ++property)
        from[property] = from[property].value_or(*now[property]);
    if (!options.through.empty()) {
        path = options.through;
        path.insert(path.begin(), {*from[X], *from[Y]});
    }
    loop.schedule(sharedAs<Motion>(), startedAt + length);
}

Point Motion::alongPath(double progress) const
{
    const int spans = static_cast<int>(path.size()) - 1;
    // Spans share progress equally, whatever their length: with four points, progress 0.5 gives
    // 1.5, halfway along span 1. The clamp keeps progress 1 or more on the last span.
    const int span = std::clamp(static_cast<int>(progress * spans), 0, spans - 1);
    // Mirrored neighbours beyond both ends let the curve set off and arrive at full speed.
    const Point before = span > 0 ? path[span - 1] : path[0] * 2 - path[1];
    const Point after = span + 1 < spans ? path[span + 2] : path[spans] * 2 - path[spans - 1];
    return catmullRom(before, path[span], path[span + 1], after, progress * spans - span);
}

void Motion::show(double progress)
{
    Values values;
    for (int property = 0; property < PropertyCount; ++property)
        if (to[property])
            values[property] = mix(*from[property], *to[property], progress);
    // At 1 the plain mix stands, whose target is the last point of the path.
    if (!path.empty() && progress != 1) {
        const Point point = alongPath(progress);
        values[X] = to[X] ? std::optional{point.x} : std::nullopt;
        values[Y] = to[Y] ? std::optional{point.y} : std::nullopt;
    }
    apply(values);
}

void Motion::update()
{
    // A tween of no length would divide by zero here; `due` alone shows its end.
    if (active() && phase == Phase::Running && length > 0ms)
        show(eased(options.ease, toSeconds(loop.now() - startedAt) / toSeconds(length)));
}

void Motion::due()
{
    if (phase == Phase::Delayed)
        return begin();
    show(1);
    // Ended before the callback, so `onEnd` finds the tween no longer active.
    end();
    if (options.onEnd)
        options.onEnd();
}

void Tween::start() const
{
    if (const auto held = motion.lock())
        held->start();
}

void Tween::kill() const
{
    if (const auto held = motion.lock())
        held->end();
}

bool Tween::active() const
{
    const auto held = motion.lock();
    return held && held->active();
}

} // namespace zunto
