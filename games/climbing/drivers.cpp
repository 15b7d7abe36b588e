#include "games/drivers.h"

#include "games/climbing/clock_climb.h"
#include "games/climbing/contract.h"
#include "games/climbing/hop_rounds.h"
#include "games/kit/driver_registry.h"
#include "games/kit/words/weekdays.h"

namespace zunto {
namespace {

namespace monkey = climbing::monkey;
namespace weekdays = climbing::weekdays;
namespace penguin = climbing::penguin;

/// A monkey crosses a river by two rows of three stones, each of which shows a letter. He holds on the stone of the
/// item's letter and falls into the water from any other, climbs out and hops back, and once across he eats his
/// banana.
const CrossingRules monkeyRiver{
    .pack = monkey::key,
    .music = monkey::music,
    .scene = monkey::scene,
    .sceneFit = 1.05,
    .character = monkey::monkey,
    .inScene = true,
    .hop = {.time = 1s},
    .fall = {.label = monkey::fall, .timeline = monkey::fall},
    .splash = monkey::splash,
    .splashSound = "water/WaterDrop3",
    .hopsBack = true,
    .finale = {.label = monkey::eating, .timeline = monkey::eating},
    .praise = "Bravo!_Voxa",
    .celebration = {.ground = ending::Dimmed{{.raised = true}}, .confetti = {.raised = true}}};
/// Each row's two decoys are the 7th and 16th, and the 21st and 19th, of its own shuffled pool from "B" to "Y".
const RoundRules monkeyStones{.rounds = monkey::rows,
                              .heldSound = "Sfx/SfxWindChime4",
                              .byLetter = true,
                              .instruction = monkey::instruction,
                              .goal = monkey::food,
                              .goalTaken = monkey::foodPicture,
                              .letterRows = LetterRows{.stone = monkey::stone,
                                                       .columns = monkey::columns,
                                                       .rows = monkey::rows,
                                                       .field = monkey::letter,
                                                       .decoysAt = {{7, 16}, {21, 19}},
                                                       .line = monkey::line,
                                                       .lineText = "Jump On Letter "}};

/// Three weekday tiles wait on a platform in a muddled order, and the child swaps them by dragging one onto another.
/// Once they read in order the character hops along them, saying each day, and rides the platform off while the next
/// one comes in. The third ordering ends the game.
enum WeekdayPlayer { jumping = 3 };
const CrossingRules weekdayPlatforms{
    .pack = weekdays::key,
    .music = weekdays::music,
    .character = weekdays::player,
    .hop = {.time = 1600ms, .pose = jumping, .sound = "boing/Boing1"},
    .scenery = weekdays::scenery,
    .celebration = {.ground = ending::Dimmed{{.sized = true}}, .confetti = {.sized = true}}};
/// Three days in a row, from Monday to Friday, so that an ordering never runs past Sunday.
const RoundRules weekdayOrderings{.rounds = 3,
                                  .standing = Standing{.height = 0.35, .at = {0.2, 0.3}},
                                  .platforms = Platforms{.platform = weekdays::platform,
                                                         .tile = weekdays::tile,
                                                         .box = weekdays::dayBox,
                                                         .field = weekdays::day,
                                                         .height = 0.12,
                                                         .onto = {.time = 2s, .pose = jumping},
                                                         .ride = 2s,
                                                         .slide = 3s,
                                                         .words = weekDays,
                                                         .voices = weekDaysSndArr,
                                                         .starts = 5}};

/// Three stones cross the water, each with a month of the year, and one is missing. The child drags one of three loose
/// stones into the gap and the penguin hops across: over the right month to the far bank, after which the scene pans
/// on to the next set, or into the water at a wrong one. After the fourth drop into a gap, an arrival ends the game.
enum PenguinFrame { hopping = 2, across, falling, final };
const CrossingRules penguinWater{
    .pack = penguin::pack,
    .music = penguin::music,
    .scene = penguin::scene,
    .character = penguin::penguin,
    .hop = {.time = 500ms, .pose = hopping, .ease = Ease::Linear, .run = penguin::hop, .settles = true},
    .fall = {.frame = falling, .timeline = penguin::fall},
    .splash = penguin::splash,
    .splashSound = "water/WaterLightObjectFall8",
    .finale = {.frame = final},
    .celebration = {.confetti = {.sized = true, .raised = true}}};
/// Four drops into a gap, right or wrong, and the next arrival ends the game; each gap is in three months in a row.
const RoundRules penguinGaps{.rounds = 4,
                             .triesCount = true,
                             .missSound = "Sfx/SfxComputerError3",
                             .standing = Standing{.height = 0.4, .bank = penguin::nearBank, .at = {0.7, 0.5}},
                             .pan = Pan{.stretch = penguin::between, .speed = 0.02, .follow = 0.5, .pose = across},
                             .gap = GapRow{.stone = penguin::stone,
                                           .stones = penguin::stones,
                                           .picture = penguin::idle,
                                           .option = penguin::option,
                                           .pictures = penguin::pictures,
                                           .farEnd = penguin::farBank,
                                           .front = penguin::frontWater,
                                           .behind = penguin::stoneWater,
                                           .sinkingFrame = penguin::sinkingFrame,
                                           .sinking = penguin::sinking,
                                           .rock = penguin::rock}};

} // namespace

void addClimbingDrivers(DriverRegistry& registry)
{
    registry.add<ClockClimb>(climbing::clock::verbs.key, verbClimb);
    registry.add<ClockClimb>(climbing::clock::adjectives.key, adjectiveClimb);
    registry.add<ClockClimb>(climbing::letters::key, letterClimb);
    registry.add<HopRounds>(monkey::key, monkeyRiver, monkeyStones);
    registry.add<HopRounds>(weekdays::key, weekdayPlatforms, weekdayOrderings);
    registry.add<HopRounds>(penguin::key, penguinWater, penguinGaps);
}

} // namespace zunto
