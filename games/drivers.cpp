/*
 * Fills the caller's one registry by passing it to each game family in turn.
 */
#include "games/drivers.h"

namespace zunto {

void addAllDrivers(DriverRegistry& registry)
{
    // A new family needs its call here besides its declaration in the header.
    addTracingDrivers(registry);
    addActivityDrivers(registry);
    addFlashCardDrivers(registry);
    addBalloonDrivers(registry);
    addClimbingDrivers(registry);
    addSplatDrivers(registry);
    addShootingDrivers(registry);
    addFeedingDrivers(registry);
    addPuzzleDrivers(registry);
    addSpellingDrivers(registry);
}

} // namespace zunto
