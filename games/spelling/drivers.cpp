#include "games/drivers.h"

#include "games/kit/driver_registry.h"
#include "games/spelling/clumsy_dino.h"
#include "games/spelling/fisshing_verb_game.h"
#include "games/spelling/lets_go_fishing.h"
#include "games/spelling/monster_teeth.h"
#include "games/spelling/spelling_train.h"

namespace zunto {

void addSpellingDrivers(DriverRegistry& registry)
{
    registry.add<clumsydino>(spelling::teeth::words::key);
    registry.add<FisshingVerbGame>(spelling::fishing::verbs::key);
    registry.add<LetsGoFishing>(spelling::fishing::sightWords::key);
    registry.add<MonsterTeeth>(spelling::teeth::letter::key);
    registry.add<spellingtrain>(spelling::train::key);
}

} // namespace zunto
