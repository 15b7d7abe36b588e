#pragma once

#include "runtime/ports/clock.h"

namespace zunto {

/// Time that passes only when it is told to.
class VirtualClock final : public Clock {
public:
    Duration now() const override { return elapsed; }
    std::chrono::system_clock::time_point calendar() const override { return startOfRun + elapsed; }

    /// A moment in the past changes nothing.
    void moveTo(Duration moment) { elapsed = moment > elapsed ? moment : elapsed; }

    std::chrono::system_clock::time_point startOfRun = std::chrono::sys_days{2024y / 3 / 15} + 10h;

private:
    Duration elapsed{};
};

} // namespace zunto
