#pragma once

#include "runtime/base/duration.h"

namespace zunto {

class Clock {
public:
    virtual ~Clock() = default;

    /// Time since the start of the run. It never goes back.
    virtual Duration now() const = 0;
    /// The date and time of day.
    virtual std::chrono::system_clock::time_point calendar() const = 0;
};

} // namespace zunto
