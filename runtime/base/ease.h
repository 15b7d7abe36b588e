#pragma once

#include <cstdint>

namespace zunto {

/// How a change spreads over its time. Movies store these by number, so new ones go at the end.
enum class Ease : std::uint8_t {
    Linear,
    Hold, ///< Stays at the start until the time is up.
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuintIn,
    QuintOut,
    SineIn,
    SineOut,
    SineInOut,
    BackIn,
    BackOut, ///< Overshoots a little.
    ElasticOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    QuintInOut,
    ExpoOut,
    Last = ExpoOut
};

/// The progress at time t: exactly 0 at t <= 0 and exactly 1 at t >= 1.
double eased(Ease ease, double t);

} // namespace zunto
