#include "games/drivers.h"

#include "games/balloons/pop_the_animals.h"
#include "games/balloons/pop_the_shapes_balloons.h"
#include "games/balloons/pop_the_sight_words.h"
#include "games/kit/driver_registry.h"

namespace zunto {

void addBalloonDrivers(DriverRegistry& registry)
{
    registry.add<PopTheShapesBalloons>("ShapesGamesASFiles.PopTheShapesBalloons");
    registry.add<PopTheSightWords>("SightWordsASFiles.PopTheSightWords");
    registry.add<PopTheAnimals>("AnimalsGamesASFiles.PopTheAnimals");
}

} // namespace zunto
