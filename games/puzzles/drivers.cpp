#include "games/drivers.h"

#include "games/kit/driver_registry.h"
#include "games/kit/words/parts_of_speech.h"
#include "games/puzzles/building_demolition.h"
#include "games/puzzles/column_labeling_adjective_game.h"
#include "games/puzzles/drag_drop_animal_puzzle.h"
#include "games/puzzles/egg_puzzle.h"
#include "games/puzzles/household_puzzles.h"
#include "games/puzzles/picture_dictionary.h"
#include "games/puzzles/pirate_verb_game.h"
#include "games/puzzles/scuba_bear.h"
#include "games/puzzles/sort_adjective_game.h"
#include "games/puzzles/word_card_game.h"
#include "games/puzzles/word_train.h"

namespace zunto {
namespace {

/// Three nouns among distractors go onto three targets while a character watches; any noun fits any empty target.
/// The snowman's round ends with it waving, and the astronaut's planets take the nouns in the cards' own field.
WordCardRules nounTargetRules(const char* key, const char* instruction, CardText text = cardText)
{
    using namespace puzzles::nounTargets;
    return {.key = key,
            .instruction = instruction,
            .right = nounWordList,
            .wrong = WrongWordsArray,
            .rightCount = nouns,
            .text = std::move(text),
            .fitted = {scene},
            .stage = scene,
            .victory = victory,
            .character = character,
            .cheer = {.label = right, .child = right},
            .frown = {.label = wrong, .child = wrong},
            .withdrawnWhenComplete = true,
            .roundFinale = extra};
}

CardText innerText()
{
    return [](const Clip& card) { return card[puzzles::nounTargets::inner].field(puzzles::cardGames::text); };
}

} // namespace

void addPuzzleDrivers(DriverRegistry& registry)
{
    registry.add<pictureDictionary>(puzzles::dictionary::key);
    registry.add<FruityPuzzles>(puzzles::eggs::fruity::key);
    registry.add<PuzzlingBirds>(puzzles::eggs::birds::key);
    registry.add<puzzlesThingsAroundYou>(puzzles::things::key);
    registry.add<PirateVerbGame>(puzzles::chests::key);
    registry.add<ScubaBear>(puzzles::scuba::key);
    registry.add<BuildingDemolitonGame>(puzzles::demolition::key);
    registry.add<TrainDragDropVerb>(puzzles::train::verbKey);
    registry.add<trainDragDrop>(puzzles::train::nounKey);
    registry.add<DragDropAnimalPuzzle>(puzzles::animals::key);
    registry.add<SortAdjectiveGame>(puzzles::sorting::key);
    registry.add<ColumnLabelingAdjectiveGame>(puzzles::columns::key);
    registry.add<WordCardGame>(
        puzzles::nounTargets::snowman,
        nounTargetRules(puzzles::nounTargets::snowman, puzzles::nounTargets::snowmanInstruction));
    registry.add<WordCardGame>(
        puzzles::nounTargets::astronaut,
        nounTargetRules(puzzles::nounTargets::astronaut, puzzles::nounTargets::astronautInstruction, innerText()));
}

} // namespace zunto
