#include "games/drivers.h"

#include "games/kit/driver_registry.h"
#include "games/puzzles/building_demolition.h"
#include "games/puzzles/column_labeling_adjective_game.h"
#include "games/puzzles/drag_drop_animal_puzzle.h"
#include "games/puzzles/egg_puzzle.h"
#include "games/puzzles/household_puzzles.h"
#include "games/puzzles/noun_target_game.h"
#include "games/puzzles/picture_dictionary.h"
#include "games/puzzles/pirate_verb_game.h"
#include "games/puzzles/scuba_bear.h"
#include "games/puzzles/sort_adjective_game.h"
#include "games/puzzles/word_train.h"

namespace zunto {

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
    registry.add<SnowManNounGame>(puzzles::nounTargets::snowman);
    registry.add<SpaceAstronautNoun>(puzzles::nounTargets::astronaut);
}

} // namespace zunto
