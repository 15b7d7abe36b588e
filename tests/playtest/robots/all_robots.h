#pragma once

#include "tests/playtest/kit/robots.h"

namespace zunto {

/// A robot for every driver of the application.
const Robots& allRobots();

// Each family keeps its list in the robots.cpp of its folder.
void addSongRobots(Robots& robots);
void addStoryRobots(Robots& robots);
void addTracingRobots(Robots& robots);
void addActivityRobots(Robots& robots);
void addFlashCardRobots(Robots& robots);
void addBalloonRobots(Robots& robots);
void addClimbingRobots(Robots& robots);
void addSplatRobots(Robots& robots);
void addShootingRobots(Robots& robots);
void addFeedingRobots(Robots& robots);
void addPuzzleRobots(Robots& robots);
void addSpellingRobots(Robots& robots);

} // namespace zunto
