#include "games/drivers.h"

#include "games/kit/driver_registry.h"
#include "games/spelling/spelling_train.h"

namespace zunto {

void addSpellingDrivers(DriverRegistry& registry)
{
    registry.add<spellingtrain>("SpellingASFiles.spellingtrain");
}

} // namespace zunto
