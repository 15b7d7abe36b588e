/*
 * Supplies the word lists, sounds and winning count with which SnakeGame plays adjectives against
 * short nouns; the play itself is left to the base class.
 */
#pragma once

#include "games/feeding/contract.h"
#include "games/feeding/snake_game.h"
#include "games/kit/words/parts_of_speech.h"
#include "games/kit/words/praise.h"

namespace zunto {

/// The snake eats adjectives and flinches at nouns; six adjectives win.
class SnakeAdjectiveGame : public SnakeGame {
public:
    // The rules are static, so they can be handed to the base class before this object's own part
    // is constructed.
    explicit SnakeAdjectiveGame(Stage& stage) : SnakeGame(stage, rules) {}

private:
    static constexpr SnakeRules rules{.pack = feeding::snake::pack,
                                      .music = feeding::snake::music,
                                      .instruction = feeding::snake::instruction,
                                      .right = adjectiveWordList,
                                      .wrong = shortNounWordList,
                                      .toWin = feeding::snake::adjectivesToWin,
                                      .praise = packPraiseWords};
};

} // namespace zunto
