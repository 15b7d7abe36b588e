#include "tests/playtest/kit/robot_reins.h"

namespace zunto {
namespace {

/// Unwinds a robot. It is no `std::exception`, so that nothing on the way takes it for a fault.
struct Interruption {};

} // namespace

void RobotReins::play(const Robot& robot, Child& child, std::function<bool()> stop)
{
    interrupts = std::move(stop);
    try {
        if (!interrupts())
            robot.play(child);
    } catch (const Interruption&) { // NOLINT(bugprone-empty-catch): leaving the robot is all that it is for.
    } catch (...) {
        interrupts = nullptr;
        throw;
    }
    interrupts = nullptr;
}

void RobotReins::pass(Duration time)
{
    if (runUntil([this] { return interrupts && interrupts(); }, time))
        throw Interruption{};
}

} // namespace zunto
