#pragma once

#include "platform/headless/headless_device.h"
#include "tests/playtest/kit/robots.h"

namespace zunto {

/// Lets a robot play and stops it on the spot, wherever it is waiting. The child's world passes its time through this.
class RobotReins {
public:
    explicit RobotReins(HeadlessDevice& device) : device(device) {}

    /// Returns when the robot is done, or after the first turn at which `stop` holds.
    void play(const Robot& robot, Child& child, std::function<bool()> stop);
    void pass(Duration time);

private:
    HeadlessDevice& device;
    std::function<bool()> interrupts;
};

} // namespace zunto
