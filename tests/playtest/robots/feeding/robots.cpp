#include "tests/playtest/robots/all_robots.h"

#include "games/feeding/contract.h"

namespace zunto {

// The robots, each defined in a file of its own.
void playChomp(Child& child);
void playJelly(Child& child);
void playFeedByColor(Child& child);
void playFeedTheVerbGame(Child& child);
void playFeedFruitsNouns(Child& child);
/// The catapult games' robot, which feeds the monster the word that the banner asks for.
void playCatapult(Child& child);
void playSnake(Child& child);
void playWeLoveVeggies(Child& child);

void addFeedingRobots(Robots& robots)
{
    robots.add(feeding::munchy::key, playChomp);
    robots.add(feeding::alphabets::key, playChomp);
    robots.add(feeding::juicy::key, playChomp);
    robots.add(feeding::vehicles::key, playChomp);
    robots.add(feeding::objects::key, playChomp);
    robots.add(feeding::fruits::key, playChomp);
    robots.add(feeding::jelly::key, playJelly);
    robots.add(feeding::byColour::key, playFeedByColor);
    robots.add(feeding::nounsAndVerbs::key, playFeedTheVerbGame);
    robots.add(feeding::nounCards::key, playFeedFruitsNouns);
    robots.add(feeding::sightWords::key, playCatapult);
    robots.add(feeding::snake::key, playSnake);
    robots.add(feeding::veggies::key, playWeLoveVeggies);
}

} // namespace zunto
