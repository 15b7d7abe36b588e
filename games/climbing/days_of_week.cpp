#include "games/climbing/days_of_week.h"

#include "games/climbing/contract.h"
#include "games/kit/words/weekdays.h"

namespace zunto {
namespace {

namespace parts = climbing::weekdays;

enum PlayerFrame { jumping = 3 };
constexpr int days = 3;
constexpr int firstDays = 5; ///< Monday to Friday, so that an ordering never runs past Sunday.

const CrossingRules weekdayRules{
    .pack = parts::key,
    .music = parts::music,
    .character = parts::player,
    .hop = {.time = 1600ms, .pose = jumping, .sound = "boing/Boing1"},
    .confetti = parts::confetti,
    .scenery = parts::scenery,
    .celebration = {.ground = ending::Dimmed{{.sized = true}}, .confetti = {.sized = true}}};
const RoundRules orderings{.rounds = 3,
                           .platforms = Platforms{.platform = parts::platform,
                                                  .tile = parts::tile,
                                                  .box = parts::dayBox,
                                                  .field = parts::day,
                                                  .height = 0.12,
                                                  .onto = {.time = 2s, .pose = jumping},
                                                  .ride = 2s,
                                                  .slide = 3s}};

} // namespace

DaysOfWeekGame::DaysOfWeekGame(Stage& stage) : HopRounds(stage, weekdayRules, orderings) {}

void DaysOfWeekGame::setUp()
{
    home = {0.2 * W, H - 0.3 * scalingheight(character, 0.35).height()};
    character.moveTo(home);
    layPlatforms();
    deal();
}

void DaysOfWeekGame::deal()
{
    const int first = random.randomRange(0, firstDays - 1);
    offerOrder({weekDays.begin() + first, weekDays.begin() + first + days},
               {weekDaysSndArr.begin() + first, weekDaysSndArr.begin() + first + days});
}

} // namespace zunto
