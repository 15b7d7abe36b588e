#include "games/drivers.h"

#include "games/balloons/pop_the_animals.h"
#include "games/balloons/pop_the_shapes_balloons.h"
#include "games/balloons/pop_the_sight_words.h"
#include "games/kit/driver_registry.h"

namespace zunto {

void addBalloonDrivers(DriverRegistry& registry)
{
    registry.add<PopTheShapesBalloons>("PopTheShapesBalloons");
    registry.add<PopTheSightWords>("PopTheSightWords");
    registry.add<PopTheAnimals>("PopTheAnimals");
}

} // namespace zunto
