#include "tests/playtest/robots/all_robots.h"

#include "games/climbing/contract.h"

namespace zunto {

// The robots, each defined in a file of its own.
void playClockClimb(Child& child);
void playLetterClock(Child& child);
void playMonkeyJump(Child& child);
void playDaysOfWeek(Child& child);
void playPenguinJump(Child& child);

void addClimbingRobots(Robots& robots)
{
    robots.add(climbing::clock::verbs.key, playClockClimb);
    robots.add(climbing::clock::adjectives.key, playClockClimb);
    robots.add("MrClock", playLetterClock);
    robots.add("MonkeyJump", playMonkeyJump);
    robots.add("DaysOfWeekGame", playDaysOfWeek);
    robots.add("penguineJump", playPenguinJump);
}

} // namespace zunto
