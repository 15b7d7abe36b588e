/*
 * Supplies the rules of two word-card games and the two hooks they add to the shared round: a
 * stage may hold an extra clip, which is hidden at set-up and played when the round is complete.
 */
#include "games/puzzles/noun_target_game.h"

#include "games/kit/words/parts_of_speech.h"

namespace zunto {
namespace {

using namespace puzzles::nounTargets;

// `text` finds the text field on a card. The astronaut's cards keep theirs one clip deeper, so
// that game passes its own finder.
WordCardRules nounTargetRules(const char* key, const char* instruction, CardText text = cardText)
{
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
            .frown = {.label = wrong, .child = wrong}};
}

const WordCardRules snowmanRules = nounTargetRules(snowman, snowmanInstruction);
const WordCardRules astronautRules = nounTargetRules(
    astronaut, astronautInstruction, [](const Clip& card) { return card[inner].field(puzzles::cardGames::text); });

} // namespace

SnowManNounGame::SnowManNounGame(Stage& stage) : NounTargetGame(stage, snowmanRules) {}
SpaceAstronautNoun::SpaceAstronautNoun(Stage& stage) : NounTargetGame(stage, astronautRules) {}

void NounTargetGame::setUp()
{
    if (const Clip real = stageClip().find(extra))
        real.hide();
}

// The cards are withdrawn first, so none can be dragged during the ending. roundWon follows
// without waiting for the clip to end.
void NounTargetGame::roundComplete()
{
    round.withdrawAll();
    if (const Clip real = stageClip().find(extra))
        timelines.playAndHide(real);
    roundWon();
}

} // namespace zunto
