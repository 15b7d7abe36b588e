#include "games/puzzles/column_labeling_adjective_game.h"

#include "games/kit/draws.h"

#include <algorithm>

namespace zunto {
namespace {

using namespace puzzles::columns;

const std::string victoryPath = contract::below(scene, victory);
const std::string confettiPath = contract::below(scene, confetti);

/// The stage is the movie's root, which holds the scenes and the tray. A right word is not said.
const WordCardRules columnRules{.key = key,
                                .instruction = instruction,
                                .rightCount = 2 * perAnimal,
                                .fitted = {scene},
                                .fitHeight = 1.01,
                                .cornerBack = false,
                                .victory = victoryPath,
                                .chime = true,
                                .confetti = confettiPath,
                                .celebration = {.ground = ending::Dimmed{}},
                                .cards = tray,
                                .filled = Filled::AsItIs,
                                .speaks = false,
                                .scenery = scene,
                                .scenes = scenes,
                                .trayHeight = 0.22};

} // namespace

ColumnLabelingAdjectiveGame::ColumnLabelingAdjectiveGame(Stage& stage) : WordCardGame(stage, columnRules) {}

Clip ColumnLabelingAdjectiveGame::animal(std::size_t k) const
{
    return movie[scene][animals[k]];
}

/// Each animal of the round's scene takes its own three words, on labels that wait hidden; the tray shows its
/// pictures again.
std::vector<CardTarget> ColumnLabelingAdjectiveGame::targetsOfRound()
{
    const auto& scenery = adjectives[std::size_t(movie[scene].frame() - 1)];
    for (std::size_t k = 0; k < 2; ++k)
        words[k] = shuffled(random, std::vector<std::string_view>(scenery[k].begin(), scenery[k].end()));
    for (const Clip& picture : at(tray).childrenContaining(shownMark))
        picture.show();
    std::vector<CardTarget> targets;
    for (std::size_t k = 0; k < 2; ++k) {
        for (const Clip& slot : animal(k).childrenContaining(slotMark))
            slot.gotoAndStop(1).hide();
        targets.push_back({animal(k), oneOf(words[k])});
    }
    return targets;
}

/// The six words spread at random over the six cards.
void ColumnLabelingAdjectiveGame::deal(const std::vector<Clip>& roundCards)
{
    const std::vector<Clip> dealt = shuffled(random, roundCards);
    for (std::size_t k = 0; k < dealt.size(); ++k)
        cardText(dealt[k]).setText(std::string{words[k % 2][k / 2]});
}

/// The word is written on the label of its place among its animal's words, whichever card brought it.
void ColumnLabelingAdjectiveGame::filled(const Clip& card, const CardTarget& target, const std::string& word)
{
    const std::size_t k = target.clip == animal(0) ? 0 : 1;
    const auto place = std::size_t(std::ranges::find(words[k], word) - words[k].begin());
    const Clip slot = target.clip.childrenContaining(slotMark)[place];
    slot.show().gotoAndStop(2).field(puzzles::columns::word).setText(word);
    WordCardGame::filled(card, target, word);
}

} // namespace zunto
