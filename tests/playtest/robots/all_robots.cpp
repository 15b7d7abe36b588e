/*
 * Collects the robots of the separate families into one table that callers share by reference.
 */
#include "tests/playtest/robots/all_robots.h"

namespace zunto {

const Robots& allRobots()
{
    // The table is built on the first call and kept; a new family needs its call in here.
    static const Robots all = [] {
        Robots robots;
        addSongRobots(robots);
        addStoryRobots(robots);
        addTracingRobots(robots);
        addActivityRobots(robots);
        addFlashCardRobots(robots);
        addBalloonRobots(robots);
        addClimbingRobots(robots);
        addSplatRobots(robots);
        addShootingRobots(robots);
        addFeedingRobots(robots);
        addPuzzleRobots(robots);
        addSpellingRobots(robots);
        return robots;
    }();
    return all;
}

} // namespace zunto
