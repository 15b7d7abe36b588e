/*
 * Supplies the hop game with two constant rule sets and leaves the whole course of play to
 * HopRounds. The crossing rules set the character's look, sounds and hop, and the round rules set
 * up orderings of weekday tiles on two platforms that take turns.
 */
#include "games/climbing/days_of_week.h"

#include "games/climbing/contract.h"
#include "games/kit/words/weekdays.h"

namespace zunto {
namespace {

namespace parts = climbing::weekdays;

// The frame he shows in a hop, both along the tiles and between them and the ground.
enum PlayerFrame { jumping = 3 };

// No fall or splash is given, since he sets off only once the tiles are in order, and no stop can
// fail.
const CrossingRules weekdayRules{
    .pack = parts::key,
    .music = parts::music,
    .character = parts::player,
    .hop = {.time = 1600ms, .pose = jumping, .sound = "boing/Boing1"},
    .confetti = parts::confetti,
    .scenery = parts::scenery,
    .celebration = {.ground = ending::Dimmed{{.sized = true}}, .confetti = {.sized = true}}};
/// Three days in a row, from Monday to Friday, so that an ordering never runs past Sunday.
const RoundRules orderings{.rounds = 3,
                           .standing = Standing{.height = 0.35, .at = {0.2, 0.3}},
                           .platforms = Platforms{.platform = parts::platform,
                                                  .tile = parts::tile,
                                                  .box = parts::dayBox,
                                                  .field = parts::day,
                                                  .height = 0.12,
                                                  .onto = {.time = 2s, .pose = jumping},
                                                  .ride = 2s,
                                                  .slide = 3s,
                                                  .words = weekDays,
                                                  .voices = weekDaysSndArr,
                                                  .starts = 5}};

} // namespace

DaysOfWeekGame::DaysOfWeekGame(Stage& stage) : HopRounds(stage, weekdayRules, orderings) {}

} // namespace zunto
