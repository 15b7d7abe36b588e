#pragma once

namespace zunto {

class DriverRegistry;

/// Registers every game of the application.
void addAllDrivers(DriverRegistry& registry);

// Each family keeps its list in the drivers.cpp of its folder.
void addTracingDrivers(DriverRegistry& registry);
void addActivityDrivers(DriverRegistry& registry);
void addFlashCardDrivers(DriverRegistry& registry);
void addBalloonDrivers(DriverRegistry& registry);
void addClimbingDrivers(DriverRegistry& registry);
void addSplatDrivers(DriverRegistry& registry);
void addShootingDrivers(DriverRegistry& registry);
void addFeedingDrivers(DriverRegistry& registry);
void addPuzzleDrivers(DriverRegistry& registry);
void addSpellingDrivers(DriverRegistry& registry);

} // namespace zunto
