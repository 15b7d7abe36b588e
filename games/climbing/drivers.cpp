#include "games/drivers.h"

#include "games/climbing/clock_climb.h"
#include "games/climbing/contract.h"
#include "games/climbing/days_of_week.h"
#include "games/climbing/letter_clock.h"
#include "games/climbing/monkey_jump.h"
#include "games/climbing/penguin_jump.h"
#include "games/kit/driver_registry.h"

namespace zunto {

void addClimbingDrivers(DriverRegistry& registry)
{
    registry.add<ClockClimb>(climbing::clock::verbs.key, verbClimb);
    registry.add<ClockClimb>(climbing::clock::adjectives.key, adjectiveClimb);
    registry.add<LetterClock>(climbing::letters::key);
    registry.add<MonkeyJump>(climbing::monkey::key);
    registry.add<DaysOfWeekGame>(climbing::weekdays::key);
    registry.add<penguineJump>(climbing::penguin::key);
}

} // namespace zunto
