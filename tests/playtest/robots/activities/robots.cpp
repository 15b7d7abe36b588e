#include "tests/playtest/robots/all_robots.h"

namespace zunto {

// The robots, each defined in a file of its own.
void playCollect(Child& child);

void addActivityRobots(Robots& robots)
{
    robots.add(DriverKind::Activity, "CollectObjects", playCollect);
    robots.add(DriverKind::Activity, "CollectMovingObjects", playCollect);
}

} // namespace zunto
