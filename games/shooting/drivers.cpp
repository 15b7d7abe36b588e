#include "games/drivers.h"

#include "games/kit/driver_registry.h"
#include "games/shooting/rocket_astroid_verb_game.h"

namespace zunto {

void addShootingDrivers(DriverRegistry& registry)
{
    registry.add<RocketAstroidVerbGame>(shooting::verbs::key);
}

} // namespace zunto
