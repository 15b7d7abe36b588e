/*
 * Pairs the key of each puzzle with the function that plays it and adds the pairs to the Robots
 * passed in. Puzzles that differ only in their pictures or words share a function, so a change to
 * one of those functions affects more than one key.
 */
#include "tests/playtest/robots/all_robots.h"

#include "games/puzzles/contract.h"

namespace zunto {

// The robots, each defined in a file of its own.
void playPictureDictionary(Child& child);
void playEggPuzzle(Child& child);
void playHouseholdPuzzles(Child& child);
void playPirateChests(Child& child);
void playScubaBear(Child& child);
void playDemolition(Child& child);
void playVerbTrain(Child& child);
void playNounTrain(Child& child);
void playAnimalPuzzle(Child& child);
void playSortAdjective(Child& child);
void playColumnLabels(Child& child);
void playNounTargets(Child& child);

void addPuzzleRobots(Robots& robots)
{
    robots.add(puzzles::dictionary::key, playPictureDictionary);
    // Both egg puzzles use the same clip names and cracking frames as far as the robot is
    // concerned, so one function plays them.
    robots.add(puzzles::eggs::fruity::key, playEggPuzzle);
    robots.add(puzzles::eggs::birds::key, playEggPuzzle);
    robots.add(puzzles::things::key, playHouseholdPuzzles);
    robots.add(puzzles::chests::key, playPirateChests);
    robots.add(puzzles::scuba::key, playScubaBear);
    robots.add(puzzles::demolition::key, playDemolition);
    // The two trains run the same loop and differ only in the word list, verbs or nouns, that
    // picks the boxes to load.
    robots.add(puzzles::train::verbKey, playVerbTrain);
    robots.add(puzzles::train::nounKey, playNounTrain);
    robots.add(puzzles::animals::key, playAnimalPuzzle);
    robots.add(puzzles::sorting::key, playSortAdjective);
    robots.add(puzzles::columns::key, playColumnLabels);
    robots.add(puzzles::nounTargets::snowman, playNounTargets);
    robots.add(puzzles::nounTargets::astronaut, playNounTargets);
}

} // namespace zunto
