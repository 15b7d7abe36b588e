#include "games/climbing/monkey_jump.h"

#include "games/climbing/contract.h"
#include "games/kit/draws.h"
#include "games/kit/words/letters.h"

#include <ranges>

namespace zunto {
namespace {

namespace parts = climbing::monkey;

const CrossingRules monkeyRules{
    .pack = parts::key,
    .music = parts::music,
    .scene = parts::scene,
    .sceneFit = 1.05,
    .character = parts::monkey,
    .inScene = true,
    .hop = {.time = 1s},
    .fall = {.label = parts::fall, .timeline = parts::fall},
    .splash = parts::splash,
    .splashSound = "water/WaterDrop3",
    .hopsBack = true,
    .finale = {.label = parts::eating, .timeline = parts::eating},
    .praise = "Bravo!_Voxa",
    .confetti = parts::confetti,
    .celebration = {.ground = ending::Dimmed{{.raised = true}}, .confetti = {.raised = true}}};
const RoundRules monkeyRounds{.rounds = parts::rows,
                              .heldSound = "Sfx/SfxWindChime4",
                              .byLetter = true,
                              .instruction = parts::instruction,
                              .goal = parts::food,
                              .goalTaken = parts::foodPicture};

/// Where each row's two decoys stand in a shuffled pool of the letters from "B" to "Y" other than the item's.
constexpr std::array<std::array<int, 2>, 2> decoysAt{{{7, 16}, {21, 19}}};

} // namespace

MonkeyJump::MonkeyJump(Stage& stage) : HopRounds(stage, monkeyRules, monkeyRounds) {}

void MonkeyJump::setUp()
{
    std::vector<int> others;
    std::ranges::copy_if(std::views::iota(1, 25), std::back_inserter(others),
                         [this](int at) { return at != letterAt; });
    const std::array pools{shuffled(random, others), shuffled(random, others)};
    random.ShuffleArray(optionArr);
    for (std::size_t row = 0; row < pools.size(); ++row) {
        // The right stone stands in the row's own column, the decoys in the other two.
        const std::array columns{optionArr[row], optionArr[1 - row], optionArr[2]};
        const std::array letters{letterAt, pools[row][std::size_t(decoysAt[row][0] - 1)],
                                 pools[row][std::size_t(decoysAt[row][1] - 1)]};
        for (std::size_t k = 0; k < columns.size(); ++k)
            scene[parts::stone(columns[k], int(row) + 1)]
                .field(parts::letter)
                .setText(std::string{alphabetLetters[std::size_t(letters[k])]});
    }
    scene.field(parts::line).setText("Jump On Letter " + letter);
    deal();
}

/// The row in front of him; he holds on its stone of the letter.
void MonkeyJump::deal()
{
    std::vector<Clip> stones;
    for (int column = 1; column <= parts::columns; ++column)
        stones.push_back(scene[parts::stone(column, round + 1)]);
    const Clip right = stones[std::size_t(optionArr[std::size_t(round)] - 1)];
    offerHops(std::move(stones), [right](const Clip& stone) { return stone == right; });
}

} // namespace zunto
