#include "games/drivers.h"

#include "games/activities/collect_activity.h"
#include "games/activities/odd_one_out.h"
#include "games/kit/driver_registry.h"

namespace zunto {

void addActivityDrivers(DriverRegistry& registry)
{
    registry.add<CollectObjects>(activities::collect::sorting);
    registry.add<CollectMovingObjects>(activities::collect::throwing);
    registry.add<OddOneOut>(activities::odd::key);
    registry.add<CollectAllObjectsInOne>(activities::all_in_one::key);
    registry.add<OneToOne>(activities::one_to_one::key);
}

} // namespace zunto
