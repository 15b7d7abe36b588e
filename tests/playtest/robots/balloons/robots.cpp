#include "tests/playtest/robots/all_robots.h"

namespace zunto {

// The robots, each defined in a file of its own.
void playRisingBalloons(Child& child);

void addBalloonRobots(Robots& robots)
{
    robots.add("PopTheShapesBalloons", playRisingBalloons);
    robots.add("PopTheSightWords", playRisingBalloons);
    robots.add("PopTheAnimals", playRisingBalloons);
}

} // namespace zunto
