/*
 * Pairs the key of each shooting game with the function that plays it and adds the pairs to the
 * Robots passed in.
 */
#include "tests/playtest/robots/all_robots.h"

#include "games/shooting/contract.h"

namespace zunto {

// The robots, each defined in a file of its own.
void playVerbAsteroids(Child& child);
void playAnyAsteroids(Child& child);
void playSpaceAdventures(Child& child);
void playFlowerPots(Child& child);
void playWordArchery(Child& child);
// Defined in word_archery.cpp beside playWordArchery; it taps a bubble, whereas the other draws
// the bow.
void playLetterArchery(Child& child);
void playCatapult(Child& child);
void playVowelCannons(Child& child);

void addShootingRobots(Robots& robots)
{
    robots.add(shooting::verbs::key, playVerbAsteroids);
    // Letters and colours need no reading, as any asteroid in reach may be shot.
    robots.add(shooting::letters::key, playAnyAsteroids);
    robots.add(shooting::colours::key, playAnyAsteroids);
    robots.add(shooting::adventures::key, playSpaceAdventures);
    robots.add(shooting::pots::key, playFlowerPots);
    robots.add(shooting::archery::words::key, playWordArchery);
    robots.add(shooting::archery::letters::key, playLetterArchery);
    // One function covers both catapults: it prefers the card matching the banner's last word and
    // otherwise takes an adjective.
    robots.add(shooting::catapult::letters::key, playCatapult);
    robots.add(shooting::catapult::adjectives::key, playCatapult);
    robots.add(shooting::vowels::key, playVowelCannons);
}

} // namespace zunto
