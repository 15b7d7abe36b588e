#include "tests/playtest/robots/all_robots.h"

namespace zunto {

// The robots, each defined in a file of its own.
void playDotToDot(Child& child);
void playVehicleWash(Child& child);
void playLetterTracing(Child& child);
void playColouring(Child& child);
void playFirstWordsColoring(Child& child);

void addTracingRobots(Robots& robots)
{
    robots.add("VehicleGamesASFiles.DotToDotFireTruck", playDotToDot);
    robots.add("AnimalsGamesASFiles.DotToDotAnimals", playDotToDot);
    robots.add("VehicleGamesASFiles.VehicleWash", playVehicleWash);
    robots.add("UppercaseLetters", playLetterTracing);
    robots.add("LowercaseLetters", playLetterTracing);
    robots.add("PhonicsASFiles.Colouring", playColouring);
    robots.add("VehicleGamesASFiles.FirstWordsColoring", playFirstWordsColoring);
}

} // namespace zunto
