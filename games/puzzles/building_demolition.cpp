/*
 * Sets up a word-card game through one table of rules and adds the building's own part to it.
 * startGame stands the building up again and draws the noun for its sign, then runs the base
 * class's start. When the round is complete, the dropped word and the sign's noun are carried over
 * to the falling building, whose timeline ends in roundWon.
 */
#include "games/puzzles/building_demolition.h"

#include "games/kit/words/parts_of_speech.h"

namespace zunto {
namespace {

using namespace puzzles;
using namespace puzzles::demolition;

/// The nouns that stand on the building are never on a card.
const std::vector<std::string_view>& cardNouns()
{
    static const std::vector<std::string_view> nouns = [] {
        std::vector<std::string_view> all(nounWordList.begin(), nounWordList.end());
        all.erase(all.begin() + firstOnBuilding, all.begin() + firstOnBuilding + onBuilding);
        return all;
    }();
    return nouns;
}

const WordCardRules demolitionRules{.key = key,
                                    .instruction = instruction,
                                    .right = cardNouns(),
                                    .wrong = WrongWordsArray,
                                    .rightCount = 1,
                                    .raiseParent = true,
                                    .fitted = {scene},
                                    .stage = scene,
                                    .victory = victory,
                                    .chime = true,
                                    .cards = palette,
                                    .targets = building};

} // namespace

BuildingDemolitonGame::BuildingDemolitonGame(Stage& stage) : WordCardGame(stage, demolitionRules) {}

void BuildingDemolitonGame::startGame()
{
    building().gotoAndStop(1);
    // A draw from 0 to 24 lands on indices 48 to 72, the same block that cardNouns cuts out of the
    // cards.
    buildingNoun = nounWordList[firstOnBuilding + std::size_t(random.randomRange(0, onBuilding - 1))];
    building()[sign].field(cardGames::text).setText(std::string{buildingNoun});
    WordCardGame::startGame();
}

/// The building falls, with the noun that was dropped on it.
void BuildingDemolitonGame::roundComplete()
{
    // Read before the jump, since the target stands on frame 1 and the demolished frame has fields
    // of its own.
    const std::string dropped = building()[target].field(cardGames::text).text();
    building().gotoAndStop(demolished);
    const Clip falling = building()[demolished];
    // Qualified because the local string hides the clip name of the same spelling.
    falling[demolition::dropped].field(cardGames::text).setText(dropped);
    falling[fallen].field(cardGames::text).setText(std::string{buildingNoun});
    round.withdrawAll();
    falling.gotoAndPlay(1);
    timelines.atFrame(falling, blastFrame, [this] { sounds.play(packSound(blast)); });
    timelines.atFrame(falling, falling.frameCount() - 1, [this, falling] {
        falling.gotoAndStop(falling.frameCount());
        roundWon();
    });
}

} // namespace zunto
