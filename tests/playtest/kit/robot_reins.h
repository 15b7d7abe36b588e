#pragma once

#include "platform/headless/headless_device.h"
#include "tests/playtest/kit/robots.h"

namespace zunto {

/// Lets a robot play and stops it on the spot, wherever it is waiting. The child's world passes its time through this.
class RobotReins {
public:
    /// Lets time pass as `HeadlessDevice::runUntil` does.
    using RunUntil = std::function<bool(const std::function<bool()>& done, Duration limit)>;

    explicit RobotReins(RunUntil runUntil) : runUntil(std::move(runUntil)) {}
    explicit RobotReins(HeadlessDevice& device) : runUntil(std::bind_front(&HeadlessDevice::runUntil, &device)) {}

    /// Returns when the robot is done, or after the first turn at which `stop` holds.
    void play(const Robot& robot, Child& child, std::function<bool()> stop);
    void pass(Duration time);

private:
    RunUntil runUntil;
    std::function<bool()> interrupts;
};

} // namespace zunto
