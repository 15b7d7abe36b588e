#include "tests/playtest/robots/all_robots.h"

namespace zunto {

// The robots, each defined in a file of its own.
void playClockClimb(Child& child);
void playLetterClock(Child& child);
void playMonkeyJump(Child& child);

void addClimbingRobots(Robots& robots)
{
    robots.add("PartsOfSpeechASFiles.MrClockVerbGame", playClockClimb);
    robots.add("PartsOfSpeechASFiles.MrClockAdjectiveGame", playClockClimb);
    robots.add("ABCGamesASFILES.MrClock", playLetterClock);
    robots.add("ABCGamesASFILES.MonkeyJump", playMonkeyJump);
}

} // namespace zunto
