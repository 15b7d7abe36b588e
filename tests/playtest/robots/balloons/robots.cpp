#include "tests/playtest/robots/all_robots.h"

namespace zunto {

// The robots, each defined in a file of its own.
void playRisingBalloons(Child& child);

void addBalloonRobots(Robots& robots)
{
    robots.add("ShapesGamesASFiles.PopTheShapesBalloons", playRisingBalloons);
    robots.add("SightWordsASFiles.PopTheSightWords", playRisingBalloons);
    robots.add("AnimalsGamesASFiles.PopTheAnimals", playRisingBalloons);
}

} // namespace zunto
