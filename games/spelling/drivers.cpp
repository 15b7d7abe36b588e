/*
 * Registers the drivers of five spelling movies under the keys that the contract names; the two
 * fishing entries share FishingGame and differ in the rules passed along with the key.
 */
#include "games/drivers.h"

#include "games/kit/driver_registry.h"
#include "games/spelling/clumsy_dino.h"
#include "games/spelling/fishing.h"
#include "games/spelling/monster_teeth.h"
#include "games/spelling/spelling_train.h"

namespace zunto {

void addSpellingDrivers(DriverRegistry& registry)
{
    registry.add<clumsydino>(spelling::teeth::words::key);
    registry.add<FishingGame>(spelling::fishing::verbs::key, verbFishing);
    registry.add<FishingGame>(spelling::fishing::sightWords::key, sightWordFishing);
    registry.add<MonsterTeeth>(spelling::teeth::letter::key);
    registry.add<spellingtrain>(spelling::train::key);
}

} // namespace zunto
