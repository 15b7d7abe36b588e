#pragma once

#include <chrono>

namespace zunto {

/// Spans of time, and moments counted from the start of the run.
using Duration = std::chrono::microseconds;
using namespace std::chrono_literals;

constexpr Duration fromSeconds(double seconds)
{
    return Duration{static_cast<Duration::rep>(seconds * 1e6 + (seconds < 0 ? -0.5 : 0.5))};
}

constexpr double toSeconds(Duration span)
{
    return static_cast<double>(span.count()) / 1e6;
}

} // namespace zunto
