#pragma once

#include "games/puzzles/word_card_game.h"

namespace zunto {

/// Three nouns among distractors, to be dragged onto three targets while a character watches; any noun fits any
/// empty target.
class NounTargetGame : public WordCardGame {
protected:
    NounTargetGame(Stage& stage, const WordCardRules& rules) : WordCardGame(stage, rules) {}

private:
    void setUp() override;
    void roundComplete() override;
};

/// A snowman is built of the nouns, and waves at each round's end.
class SnowManNounGame : public NounTargetGame {
public:
    explicit SnowManNounGame(Stage& stage);
};

/// An astronaut's planets take the nouns.
class SpaceAstronautNoun : public NounTargetGame {
public:
    explicit SpaceAstronautNoun(Stage& stage);
};

} // namespace zunto
