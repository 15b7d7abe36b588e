#include "games/climbing/days_of_week.h"

#include "games/kit/names.h"
#include "games/kit/words/weekdays.h"

#include <algorithm>

namespace zunto {
namespace {

namespace parts = climbing::weekdays;

enum PlayerFrame { jumping = 3 };
constexpr int firstDays = 5; ///< Monday to Friday, so that an ordering never runs past Sunday.

const CrossingRules weekdayRules{
    .pack = parts::key,
    .music = parts::music,
    .character = parts::player,
    .hop = {.time = 1600ms, .pose = jumping, .sound = "boing/Boing1"},
    .confetti = parts::confetti,
    .scenery = parts::scenery,
    .celebration = {.ground = ending::Dimmed{{.sized = true}}, .confetti = {.sized = true}}};
constexpr Hop onto{.time = 2s, .pose = jumping}; ///< From the ground to the first tile.
const RoundRules orderings{.rounds = 3};

} // namespace

DaysOfWeekGame::DaysOfWeekGame(Stage& stage) : HopRounds(stage, weekdayRules, orderings) {}

void DaysOfWeekGame::setUp()
{
    scalingheight(character, 0.35).moveTo({0.2 * W, H - 0.3 * character.height()});
    for (const auto& [k, x] : {std::pair{0, W / 2}, {1, 2 * W}}) {
        const Clip level = platforms[k] = movie.child(parts::platform, k + 1).gotoAndStop(1);
        placing(scalingheight(level, 0.12), x, H - (character.height() + level.height()));
        AllSlot[k] = numberedChildren(level, parts::tile);
    }
    deal();
}

void DaysOfWeekGame::deal()
{
    generateNum = random.randomRange(0, firstDays - 1);
    const auto first = weekDays.begin() + generateNum;
    offerOrder(tiles(), {first, first + 3}, [this](const Clip& tile) { return dayOn(tile); }, [this] { hop(); });
}

/// Onto the first tile, then along the others, saying each day on landing; then the character rides the platform
/// off to the left while the scenery goes by, and the other one waits off the screen to the right.
void DaysOfWeekGame::hop()
{
    const auto days = weekDaysSndArr.begin() + generateNum;
    hopSaying(
        leftToRight(tiles()), {days, days + 3},
        [this] {
            rideOff(level(), 2s, [this] {
                for (const Clip& tile : tiles())
                    dayOn(tile).setText("");
                platforms[std::size_t(1 - round % 2)].setX(1.2 * W);
                won();
            });
        },
        onto);
}

/// The other platform comes in with the next days, which can be dragged on the way.
void DaysOfWeekGame::onward()
{
    deal();
    slideIn(level(), 0.6 * W, 3s);
}

/// The platform that waited for a fourth ordering goes, as it would peek in at the edge of a narrow screen.
void DaysOfWeekGame::summit()
{
    level().hide();
    celebrate();
}

} // namespace zunto
