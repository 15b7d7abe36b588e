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
/// Four drops into a gap, right or wrong, and the next arrival ends the game.
/// Only once the scene has come to rest after a pan can a stone be taken: a crossing in mid-pan would hop to where
/// the stones no longer are.
const RoundRules penguinRounds{.rounds = 4,
                               .triesCount = true,
                               .missSound = "Sfx/SfxComputerError3",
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

void penguineJump::setUp()
{
    deal();
    const Clip rest1 = scene[parts::nearBank];
    home = scene.toRoot(rest1.position() + Point{0.7 * rest1.width(), 0.5 * rest1.height()});
    scalingheight(character, 0.4).moveTo(home);
}

/// Three months in a row on the stones, one of them missing.
void penguineJump::deal()
{
    const int missing = random.randomRange(1, parts::stones);
    const int first = random.randomRange(1, parts::pictures - 2);
    dealGap(missing, {first, first + 1, first + 2});
}

} // namespace zunto
