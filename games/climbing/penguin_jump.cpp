#include "games/climbing/penguin_jump.h"

#include "games/climbing/contract.h"

namespace zunto {
namespace {

namespace parts = climbing::penguin;

enum Frame { hopping = 2, across, falling, final };

const CrossingRules penguinRules{
    .pack = parts::pack,
    .music = parts::music,
    .scene = parts::scene,
    .character = parts::penguin,
    .hop = {.time = 500ms, .pose = hopping, .ease = Ease::Linear, .run = parts::hop, .settles = true},
    .fall = {.frame = falling, .timeline = parts::fall},
    .splash = parts::splash,
    .splashSound = "water/WaterLightObjectFall8",
    .finale = {.frame = final},
    .confetti = parts::confetti,
    .celebration = {.confetti = {.sized = true, .raised = true}}};
/// Four drops into a gap, right or wrong, and the next arrival ends the game; each gap is in three months in a row.
/// Only once the scene has come to rest after a pan can a stone be taken: a crossing in mid-pan would hop to where
/// the stones no longer are.
const RoundRules penguinRounds{.rounds = 4,
                               .triesCount = true,
                               .missSound = "Sfx/SfxComputerError3",
                               .standing = Standing{.height = 0.4, .bank = parts::nearBank, .at = {0.7, 0.5}},
                               .pan = Pan{.stretch = parts::between, .speed = 0.02, .follow = 0.5, .pose = across},
                               .gap = GapRow{.stone = parts::stone,
                                             .stones = parts::stones,
                                             .picture = parts::idle,
                                             .option = parts::option,
                                             .pictures = parts::pictures,
                                             .farEnd = parts::farBank,
                                             .front = parts::frontWater,
                                             .behind = parts::stoneWater,
                                             .sinkingFrame = parts::sinkingFrame,
                                             .sinking = parts::sinking,
                                             .rock = parts::rock}};

} // namespace

penguineJump::penguineJump(Stage& stage) : HopRounds(stage, penguinRules, penguinRounds) {}

} // namespace zunto
