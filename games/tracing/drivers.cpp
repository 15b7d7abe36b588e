/*
 * Registers the tracing games, each under the key from its contract. The two dot-to-dot entries
 * share one class and differ in the rules passed after the key; those rules carry the same key,
 * which `DotToDot` hands to its base, so both arguments must name the same set.
 */
#include "games/drivers.h"

#include "games/kit/driver_registry.h"
#include "games/tracing/colouring/colouring.h"
#include "games/tracing/colouring/first_words_coloring.h"
#include "games/tracing/contract.h"
#include "games/tracing/dot_to_dot.h"
#include "games/tracing/letters/lowercase_letters.h"
#include "games/tracing/letters/uppercase_letters.h"
#include "games/tracing/vehicle_wash.h"

namespace zunto {

void addTracingDrivers(DriverRegistry& registry)
{
    registry.add<UppercaseLetters>(tracing::letters::uppercase.key);
    registry.add<LowercaseLetters>(tracing::letters::lowercase.key);
    registry.add<DotToDot>(tracing::dots::fireTruck.key, tracing::dots::fireTruck);
    registry.add<DotToDot>(tracing::dots::animals.key, tracing::dots::animals);
    registry.add<VehicleWash>(tracing::wash::key);
    registry.add<Colouring>(tracing::colouring::key);
    registry.add<FirstWordsColoring>(tracing::firstWords::key);
}

} // namespace zunto
