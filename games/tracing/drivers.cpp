#include "games/drivers.h"

#include "games/kit/driver_registry.h"
#include "games/tracing/colouring/colouring.h"
#include "games/tracing/colouring/first_words_coloring.h"
#include "games/tracing/dot_to_dot.h"
#include "games/tracing/letters/lowercase_letters.h"
#include "games/tracing/letters/uppercase_letters.h"
#include "games/tracing/vehicle_wash.h"

namespace zunto {

void addTracingDrivers(DriverRegistry& registry)
{
    registry.add<UppercaseLetters>("UppercaseLetters");
    registry.add<LowercaseLetters>("LowercaseLetters");
    registry.add<DotToDot>("VehicleGamesASFiles.DotToDotFireTruck", fireTruckDots);
    registry.add<DotToDot>("AnimalsGamesASFiles.DotToDotAnimals", animalDots);
    registry.add<VehicleWash>("VehicleGamesASFiles.VehicleWash");
    registry.add<Colouring>("PhonicsASFiles.Colouring");
    registry.add<FirstWordsColoring>("VehicleGamesASFiles.FirstWordsColoring");
}

} // namespace zunto
