#include "games/drivers.h"

#include "games/kit/driver_registry.h"
#include "games/tracing/dot_to_dot.h"
#include "games/tracing/vehicle_wash.h"

namespace zunto {

void addTracingDrivers(DriverRegistry& registry)
{
    registry.add<DotToDot>("VehicleGamesASFiles.DotToDotFireTruck", fireTruckDots);
    registry.add<DotToDot>("AnimalsGamesASFiles.DotToDotAnimals", animalDots);
    registry.add<VehicleWash>("VehicleGamesASFiles.VehicleWash");
}

} // namespace zunto
