/*
 * Pairs the balloon games' keys with their robots, adding them to the table that allRobots builds.
 * Each entry is by key alone, without a driver kind.
 */
#include "tests/playtest/robots/all_robots.h"

#include "games/balloons/contract.h"

namespace zunto {

// The robots, each defined in a file of its own.
void playRisingBalloons(Child& child);
// The linker finds each robot by this exact signature, so a changed definition needs its line here
// changed too.
void playPopTheCorrectLetter(Child& child);
void playFishBubbles(Child& child);
void playSurpriseEggs(Child& child);
void playSurpriseVehicles(Child& child);
void playPopBalloonsRevealLetter(Child& child);
void playFunWithShapeBalloons(Child& child);
void playPopAndRunAnimals(Child& child);
void playSpellingBalloon(Child& child);

void addBalloonRobots(Robots& robots)
{
    // These three games share a robot because it picks balloons by name and height on the screen,
    // and reads no question.
    robots.add(balloons::shapes::key, playRisingBalloons);
    robots.add(balloons::sightWords::key, playRisingBalloons);
    robots.add(balloons::animals::key, playRisingBalloons);
    robots.add(balloons::correctLetter::key, playPopTheCorrectLetter);
    robots.add(balloons::fishBubbles::key, playFishBubbles);
    // Both egg games use the same clip names, so one robot finds the eggs in either.
    robots.add(balloons::eggs::letters::key, playSurpriseEggs);
    robots.add(balloons::eggs::animals::key, playSurpriseEggs);
    robots.add(balloons::vehicles::key, playSurpriseVehicles);
    robots.add(balloons::revealLetter::key, playPopBalloonsRevealLetter);
    robots.add(balloons::funShapes::key, playFunWithShapeBalloons);
    robots.add(balloons::popAndRun::key, playPopAndRunAnimals);
    robots.add(balloons::spellingBalloon::key, playSpellingBalloon);
}

} // namespace zunto
