/*
 * Pairs the climbing games' keys with their robots for the table that allRobots builds.
 */
#include "games/climbing/contract.h"
#include "tests/playtest/robots/all_robots.h"

namespace zunto {

// The robots, each defined in a file of its own.
void playClockClimb(Child& child);
void playLetterClock(Child& child);
void playMonkeyJump(Child& child);
void playDaysOfWeek(Child& child);
void playPenguinJump(Child& child);

void addClimbingRobots(Robots& robots)
{
    // Verbs and adjectives share a robot because it only rules out nouns; the letter game needs
    // its own, which reads the badge.
    robots.add(climbing::clock::verbs.key, playClockClimb);
    robots.add(climbing::clock::adjectives.key, playClockClimb);
    robots.add(climbing::letters::key, playLetterClock);
    robots.add(climbing::monkey::key, playMonkeyJump);
    robots.add(climbing::weekdays::key, playDaysOfWeek);
    robots.add(climbing::penguin::key, playPenguinJump);
}

} // namespace zunto
