#include "games/climbing/penguin_jump.h"

#include "games/kit/draws.h"

#include <ranges>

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
                               .pan = Pan{.stretch = parts::between, .speed = 0.02, .follow = 0.5, .pose = across}};

} // namespace

penguineJump::penguineJump(Stage& stage) : HopRounds(stage, penguinRules, penguinRounds) {}

void penguineJump::setUp()
{
    deal();
    const Clip rest1 = scene[parts::nearBank];
    home = scene.toRoot(rest1.position() + Point{0.7 * rest1.width(), 0.5 * rest1.height()});
    scalingheight(character, 0.4).moveTo(home);
    offerGap();
}

/// Three pictures in a row on the stones, one of them missing, which the first option carries beside two others
/// that differ from it and from each other.
void penguineJump::deal()
{
    hideStoneNo = random.randomRange(1, 3);
    const int first = random.randomRange(1, parts::pictures - 2);
    for (int k = 1; k <= parts::stones; ++k)
        stoneAt(k).gotoAndStop(1).show()[parts::idle].gotoAndStop(first + k - 1);
    hideStone = stoneAt(hideStoneNo).hide();
    opArray[0] = first + hideStoneNo - 1;
    for (std::size_t k = 1; k < opArray.size(); ++k)
        opArray[k] = *drawWhere(random, std::views::iota(1, parts::pictures + 1), [&](int picture) {
            return std::ranges::find(opArray.begin(), opArray.begin() + long(k), picture) == opArray.begin() + long(k);
        });
    std::vector<Clip> options;
    for (int k = 1; k <= parts::stones; ++k)
        options.push_back(scene.child(parts::option, k).gotoAndStop(opArray[std::size_t(k - 1)]));
    layGap(options, {.place = hideStone, .front = scene[parts::frontWater], .behind = scene[parts::stoneWater]},
           [this](const Clip& dropped) { across(dropped); });
}

/// Stone by stone to the far bank; but at a wrong stone he falls in, and the stone sinks under him.
void penguineJump::across(const Clip& dropped)
{
    std::optional<Fall> fails;
    if (dropped.frame() != hideStone[parts::idle].frame())
        fails = Fall{.at = std::size_t(hideStoneNo - 1), .back = home, .falling = [this, dropped](const Clip& fall) {
                         timelines.atFrame(fall, parts::sinkingFrame, [this, dropped] { sink(dropped); });
                     }};
    crossOver(leftToRight({stoneAt(1), stoneAt(2), stoneAt(3), scene[parts::farBank]}), std::move(fails),
              [this] { won(); });
}

void penguineJump::sink(const Clip& dropped)
{
    const Clip sinking = hideStone.gotoAndStop(2).show()[parts::sinking];
    sinking[parts::rock].gotoAndStop(dropped.hide().frame());
    timelines.playOnce(sinking, [this] {
        hideStone.gotoAndStop(1).hide()[parts::idle].gotoAndStop(opArray[0]);
        offerGap();
    });
}

} // namespace zunto
