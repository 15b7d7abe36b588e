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
    .finale = {.label = parts::eating, .timeline = parts::eating},
    .praise = "Bravo!_Voxa",
    .confetti = parts::confetti,
    .celebration = {.ground = ending::Dimmed{{.raised = true}}, .confetti = {.raised = true}}};

/// Where each row's two decoys stand in a shuffled pool of the letters from "B" to "Y" other than the item's.
constexpr std::array<std::array<int, 2>, 2> decoysAt{{{7, 16}, {21, 19}}};

} // namespace

MonkeyJump::MonkeyJump(Stage& stage) : Crossing(stage, monkeyRules) {}

void MonkeyJump::start()
{
    if (!content.within(alphabetLetters.size()))
        return;
    PassLetter = int(content.index().value_or(0));
    letter = alphabetLetters[std::size_t(PassLetter)];
    Crossing::start();
}

void MonkeyJump::setUp()
{
    sounds.play(packSound(parts::instruction), [this] { sounds.play(packVoice(letter)); });
    std::vector<int> others;
    std::ranges::copy_if(std::views::iota(1, 25), std::back_inserter(others),
                         [this](int at) { return at != PassLetter; });
    const std::array pools{shuffled(random, others), shuffled(random, others)};
    random.ShuffleArray(optionArr);
    for (std::size_t row = 0; row < pools.size(); ++row) {
        // The right stone stands in the row's own column, the decoys in the other two.
        const std::array columns{optionArr[row], optionArr[1 - row], optionArr[2]};
        const std::array letters{PassLetter, pools[row][std::size_t(decoysAt[row][0] - 1)],
                                 pools[row][std::size_t(decoysAt[row][1] - 1)]};
        for (std::size_t k = 0; k < columns.size(); ++k)
            scene[parts::stone(columns[k], int(row) + 1)]
                .field(parts::letter)
                .setText(std::string{alphabetLetters[std::size_t(letters[k])]});
    }
    scene.field(parts::line).setText("Jump On Letter " + letter);
    offerRow(1);
}

/// He holds on the row's right stone, and falls in from another, to try the row again.
void MonkeyJump::offerRow(int row)
{
    for (int column = 1; column <= parts::columns; ++column)
        scope.onTap(scene[parts::stone(column, row)], [this, column, row] {
            for (int each = 1; each <= parts::columns; ++each)
                scope.offTap(scene[parts::stone(each, row)]);
            sounds.play(commonSound("Sfx/Sfx pick"));
            hopTo(scene[parts::stone(column, row)].position(), [this, column, row, from = character.position()] {
                if (column == optionArr[std::size_t(row - 1)])
                    return held(row);
                fall(from, [this, row] { offerRow(row); });
            });
        });
}

void MonkeyJump::held(int row)
{
    character.gotoAndStop(1);
    sounds.play(packVoice(letter));
    sounds.play(commonSound("Sfx/SfxWindChime4"));
    if (row < parts::rows)
        return offerRow(row + 1);
    hopTo(scene[parts::food].position(), [this] {
        scene[parts::food][parts::foodPicture].hide();
        celebrate();
    });
}

} // namespace zunto
