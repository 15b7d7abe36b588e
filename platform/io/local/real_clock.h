#pragma once

#include "runtime/ports/clock.h"

namespace zunto {

/// The machine's time, counted from the clock's construction.
class RealClock : public Clock {
public:
    Duration now() const override
    {
        return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - start);
    }
    std::chrono::system_clock::time_point calendar() const override { return std::chrono::system_clock::now(); }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

} // namespace zunto
