#include "tests/playtest/robots/all_robots.h"

namespace zunto {

// The robots, each defined in a file of its own.

void addShootingRobots([[maybe_unused]] Robots& robots)
{
    // One line for each driver.
}

} // namespace zunto
