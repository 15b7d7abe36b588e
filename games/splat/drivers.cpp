/*
 * Registers the drivers of the splat games, each under the key that names its pack.
 */
#include "games/drivers.h"

#include "games/kit/driver_registry.h"
#include "games/splat/contract.h"
#include "games/splat/pop_the_abc.h"
#include "games/splat/produce_splat.h"
#include "games/splat/splat_the_alphabets.h"
#include "games/splat/splat_the_candies.h"
#include "games/splat/splat_the_jelly.h"
#include "games/splat/splat_the_shapes.h"

namespace zunto {

void addSplatDrivers(DriverRegistry& registry)
{
    registry.add<SplatTheShapes>(splat::shapes::key);
    registry.add<SplatTheAlphabets>(splat::letters::key);
    registry.add<PopTheABC>(splat::balloons::key);
    registry.add<SplatTheJelly>(splat::jellies::key);
    registry.add<splatTheCandies>(splat::candies::key);
    // One class serves both produce games. The key is read from the same rules that are passed
    // along, so the two agree.
    registry.add<ProduceSplat>(veggieSplat.key, veggieSplat);
    registry.add<ProduceSplat>(fruitCrush.key, fruitCrush);
}

} // namespace zunto
