#include "games/puzzles/column_labeling_adjective_game.h"

#include "games/kit/draws.h"

namespace zunto {
namespace {

using namespace puzzles::columns;

const std::string victoryPath = contract::below(scene, victory);
const std::string confettiPath = contract::below(scene, confetti);
const std::array<std::string, 2> animalPaths{contract::below(scene, animals[0]), contract::below(scene, animals[1])};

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
                                .filled = Filled::OnItsLabel,
                                .speaks = false,
                                .scenery = scene,
                                .scenes = scenes,
                                .trayHeight = 0.22,
                                .labelled = {.paths = {animalPaths[0], animalPaths[1]}, .labelMark = slotMark}};

} // namespace

ColumnLabelingAdjectiveGame::ColumnLabelingAdjectiveGame(Stage& stage) : WordCardGame(stage, columnRules) {}

/// Each animal of the round's scene takes its own three words, in an order drawn anew; the tray shows its pictures
/// again.
std::vector<std::vector<std::string_view>> ColumnLabelingAdjectiveGame::labelledWords()
{
    for (const Clip& picture : at(tray).childrenContaining(shownMark))
        picture.show();
    std::vector<std::vector<std::string_view>> words;
    for (const auto& each : adjectives[std::size_t(movie[scene].frame() - 1)])
        words.push_back(shuffled(random, std::vector<std::string_view>(each.begin(), each.end())));
    return words;
}

} // namespace zunto
