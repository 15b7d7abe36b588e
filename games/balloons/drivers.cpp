#include "games/drivers.h"

#include "games/kit/driver_registry.h"

namespace zunto {

void addBalloonDrivers([[maybe_unused]] DriverRegistry& registry)
{
    // One line for each driver.
}

} // namespace zunto
