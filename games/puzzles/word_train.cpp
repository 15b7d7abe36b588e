/*
 * Rolls a train in with the round's words to sort and carries the loaded wagons away, while
 * WordCardGame deals and judges the cards. startGame brings the empty engine to the middle and
 * offers the cards only when roll's callback fires. After a completed round the wheels turn, and
 * nextRound rolls the engine out and calls startGame again. The verb and noun games share all of
 * this and differ by key, instruction and word lists.
 */
#include "games/puzzles/word_train.h"

#include "games/kit/names.h"
#include "games/kit/words/parts_of_speech.h"

namespace zunto {
namespace {

using namespace puzzles;
using namespace puzzles::train;

WordCardRules trainRules(const char* key, const char* instruction, WordList right, WordList wrong)
{
    return {.key = key,
            .instruction = instruction,
            .right = right,
            .wrong = wrong,
            .rightCount = loads,
            .fitted = {victory, cardGames::confetti, scenery, cardGames::dimmer},
            .victory = victory,
            .cards = row,
            .randomLooks = true,
            .targets = engine,
            .targetsHidden = true,
            .copy = rowMoving,
            .copyArrives = rowArrives,
            .copyClosed = crate,
            .filled = Filled::InTheCardsLook,
            .character = "train/monster",
            .cheer = {.label = cheers, .child = cheers},
            .frown = {.label = frowns, .child = frowns}};
}

// The verbs' distractors are nouns, so that no verb is ever refused as one.
const WordCardRules verbRules = trainRules(verbKey, verbInstruction, verbWordList, shortNounWordList);
const WordCardRules nounRules = trainRules(nounKey, nounInstruction, nounWordList, WrongWordsArray);

} // namespace

TrainDragDropVerb::TrainDragDropVerb(Stage& stage) : WordTrain(stage, verbRules) {}
trainDragDrop::trainDragDrop(Stage& stage) : WordTrain(stage, nounRules) {}

void WordTrain::playWheels(bool turning) const
{
    for (const Clip& turn : numberedChildren(movie[engine], wheel))
        turning ? turn.gotoAndPlay(1) : turn.gotoAndStop(1);
}

void WordTrain::roll(double x, Action then)
{
    scope.tween(movie[engine], 1500ms, {.to = {.x = x}, .onEnd = std::move(then)});
}

/// The train comes in from the left, empty, as the row of boxes comes; the boxes can be taken once it is in.
void WordTrain::startGame()
{
    // From -1.5 W to the stop at W / 2 the engine covers 2 W in roll's 1500 ms. The way out to 1.5
    // W is only W in the same time, so it leaves at half the average speed.
    placing(scalingheight(movie[engine], 0.4), -1.5 * W, H - movie[engine].height());
    for (const char* name : {rowMoving, row})
        placing(scalingheight(movie[name], 0.3), W / 2, H - 0.01 * movie[name].height());
    dealRound();
    playWheels(true);
    roll(W / 2, [this] {
        round.offer(cards);
        playWheels(false);
    });
}

void WordTrain::roundComplete()
{
    roundWon();
    playWheels(true);
}

void WordTrain::nextRound()
{
    roll(1.5 * W, [this] {
        // Whatever still runs on the engine is ended first, because startGame places it at the
        // left again and starts another roll.
        scope.killTweens(movie[engine]);
        movie[row].gotoAndStop(1);
        startGame();
    });
}

} // namespace zunto
