#include "games/puzzles/word_train.h"

#include "games/kit/words/parts_of_speech.h"

#include <algorithm>

namespace zunto {
namespace {

using namespace puzzles;
using namespace puzzles::train;

// The verbs' distractors are nouns, so that no verb is ever refused as one.
const WordCardRules verbRules{verbKey, verbInstruction, verbWordList, shortNounWordList, loads};
const WordCardRules nounRules{nounKey, nounInstruction, nounWordList, WrongWordsArray, loads};

} // namespace

TrainDragDropVerb::TrainDragDropVerb(Stage& stage) : WordTrain(stage, verbRules) {}
trainDragDrop::trainDragDrop(Stage& stage) : WordTrain(stage, nounRules) {}

Clip WordTrain::train() const
{
    return movie[engine];
}

void WordTrain::setUp()
{
    for (const char* name : {victory, cardGames::confetti, scenery, cardGames::dimmer})
        fitCentred(movie[name], 1.1);
    ending.hide(movie[cardGames::confetti]);
    movie[victory].gotoAndStop(1).hide();
    train()[train::monster].gotoAndStop(1);
}

void WordTrain::playWheels(bool turning) const
{
    for (int n = 1; n <= wheels; ++n) {
        const Clip turn = train().child(wheel, n);
        if (turning)
            turn.gotoAndPlay(1);
        else
            turn.gotoAndStop(1);
    }
}

void WordTrain::startGame()
{
    placing(scalingheight(train(), 0.4), -1.5 * W, H - train().height());
    for (const char* name : {rowMoving, row}) {
        const Clip each = scalingheight(movie[name], 0.3);
        placing(each, W / 2, H - 0.01 * each.height());
    }
    const Clip arriving = movie[rowMoving].show();
    for (const Clip& box : arriving.childrenContaining(cardGames::card))
        box.gotoAndStop(1).show(); // Every box comes again, whichever went onto the train before.
    arriving.gotoAndPlay(1);
    timelines.atFrame(arriving, rowArrives, [this] { fnBoxAaya(); });
    movie[row].hide();

    boxes = movie[row].childrenContaining(cardGames::card);
    for (const Clip& box : boxes)
        box.gotoAndStop(random.randomRange(1, box.frameCount())).show();
    round.targets.clear();
    for (const Clip& empty : train().childrenContaining(slot)) {
        empty.gotoAndStop(1).hide();
        round.targets.push_back({empty, oneOf(rules.right)});
    }
    loaded.clear();
    playWheels(true);
    deal(boxes);
    scope.tween(train(), 1500ms, {.to = {.x = W / 2}, .onEnd = [this] { truckInstart(); }});
}

void WordTrain::fnBoxAaya()
{
    movie[rowMoving].stop().hide();
    movie[row].show();
}

void WordTrain::truckInstart()
{
    round.offer(boxes);
    playWheels(false);
}

void WordTrain::filled(const Clip& box, const CardTarget& slot, const std::string& word)
{
    slot.clip.gotoAndStop(box.frame()).show();
    slot.clip.field(cardGames::text).setText(word);
    std::erase_if(round.targets, [&](const CardTarget& each) { return each.clip == slot.clip; });
    loaded.push_back(box.name());
    monster.react(train()[train::monster], {.label = cheers, .child = cheers});
    if (!round.targets.empty())
        return;

    roundWon(movie[victory]);
    const Clip leaving = movie[rowMoving].show();
    for (const Clip& each : leaving.childrenContaining(cardGames::card)) {
        if (std::ranges::find(loaded, each.name()) != loaded.end())
            each.hide();
        else
            each.gotoAndStop(crate);
    }
    leaving.gotoAndPlay(rowArrives);
    timelines.atEnd(leaving, [this] {
        movie[rowMoving].gotoAndStop(1).hide();
        movie[row].hide();
    });
    playWheels(true);
    movie[row].hide();
}

void WordTrain::missed()
{
    monster.react(train()[train::monster], {.label = frowns, .child = frowns});
}

void WordTrain::nextRound()
{
    scope.tween(train(), 1500ms, {.to = {.x = 1.5 * W}, .onEnd = [this] {
                                      scope.killTweens(train());
                                      movie[row].gotoAndStop(1);
                                      startGame();
                                  }});
}

void WordTrain::lastRound()
{
    scope.tween(train(), 1500ms, {.to = {.x = 1.5 * W}});
}

} // namespace zunto
