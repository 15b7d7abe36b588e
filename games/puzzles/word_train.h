#pragma once

#include "games/puzzles/word_card_game.h"

namespace zunto {

/// A train rolls in with three empty wagons while a row of six boxes arrives; the child loads the three words of
/// the game's kind into the wagons, and the train rolls away with them. Three rounds.
class WordTrain : public WordCardGame {
protected:
    WordTrain(Stage& stage, const WordCardRules& rules) : WordCardGame(stage, rules) {}

private:
    void startGame() override;
    void roundComplete() override;
    void nextRound() override;
    void lastRound() override { roll(1.5 * W); }

    void roll(double x, Action then = {});
    void playWheels(bool turning) const;
};

/// The verbs' train, whose other boxes show nouns.
class TrainDragDropVerb : public WordTrain {
public:
    explicit TrainDragDropVerb(Stage& stage);
};

/// The nouns' train, whose other boxes show helping and linking verbs.
class trainDragDrop : public WordTrain {
public:
    explicit trainDragDrop(Stage& stage);
};

} // namespace zunto
