/*
 * Ties each tracing game's key to its robot. Dot-to-dot and letter tracing each serve two keys
 * with one function, since those robots find their way from the movie itself. The letters and the
 * colouring activity also name a DriverKind.
 */
#include "tests/playtest/robots/all_robots.h"

#include "games/tracing/contract.h"

namespace zunto {

// The robots, each defined in a file of its own.
void playDotToDot(Child& child);
void playVehicleWash(Child& child);
void playLetterTracing(Child& child);
void playColouring(Child& child);
void playFirstWordsColoring(Child& child);

void addTracingRobots(Robots& robots)
{
    robots.add(tracing::dots::fireTruck.key, playDotToDot);
    robots.add(tracing::dots::animals.key, playDotToDot);
    robots.add(tracing::wash::key, playVehicleWash);
    robots.add(DriverKind::Tracing, tracing::letters::uppercase.key, playLetterTracing);
    robots.add(DriverKind::Tracing, tracing::letters::lowercase.key, playLetterTracing);
    robots.add(DriverKind::Activity, tracing::colouring::key, playColouring);
    robots.add(tracing::firstWords::key, playFirstWordsColoring);
}

} // namespace zunto
