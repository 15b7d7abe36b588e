#include "tests/playtest/robots/all_robots.h"

namespace zunto {

// The robots, each defined in a file of its own.
void playChomp(Child& child);

void addFeedingRobots(Robots& robots)
{
    robots.add("MunchyVegetables", playChomp);
}

} // namespace zunto
