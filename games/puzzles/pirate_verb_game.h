#pragma once

#include "games/puzzles/word_card_game.h"

namespace zunto {

/// Three rounds of eight word cards, four verbs and four adjectives, which the child sorts into the verb chest and
/// the adjective chest while a pirate cheers or frowns. After the third round the confetti ends the visit.
class PirateVerbGame : public WordCardGame {
public:
    explicit PirateVerbGame(Stage& stage);

private:
    std::vector<CardTarget> targetsOfRound() override;
    void filled(const Clip& card, const CardTarget& chest, const std::string& word) override;
};

} // namespace zunto
