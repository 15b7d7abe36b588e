/*
 * Ties each spelling game's key to the function that plays it. The functions are declared by hand,
 * so a parameter list that differs from the definition shows up only when the program is linked.
 */
#include "tests/playtest/robots/all_robots.h"

#include "games/spelling/contract.h"

namespace zunto {

// The robots, each defined in a file of its own.
void playClumsyDino(Child& child);
void playFisshingVerbGame(Child& child);
void playLetsGoFishing(Child& child);
void playMonsterTeeth(Child& child);
void playSpellingTrain(Child& child);

void addSpellingRobots(Robots& robots)
{
    robots.add(spelling::teeth::words::key, playClumsyDino);
    robots.add(spelling::fishing::verbs::key, playFisshingVerbGame);
    robots.add(spelling::fishing::sightWords::key, playLetsGoFishing);
    robots.add(spelling::teeth::letter::key, playMonsterTeeth);
    robots.add(spelling::train::key, playSpellingTrain);
}

} // namespace zunto
