#pragma once

#include "games/puzzles/word_card_game.h"

namespace zunto {

/// Two animals wait for three labels each, and the child puts the six adjectives of a tray on the animals that they
/// describe; each word takes the label of its own place. Three rounds, each in a scene drawn anew.
class ColumnLabelingAdjectiveGame : public WordCardGame {
public:
    explicit ColumnLabelingAdjectiveGame(Stage& stage);

private:
    std::vector<CardTarget> targetsOfRound() override;
    void deal(const std::vector<Clip>& roundCards) override;
    void filled(const Clip& card, const CardTarget& target, const std::string& word) override;

    Clip animal(std::size_t k) const;

    std::array<std::vector<std::string_view>, 2> words; ///< Each animal's, in the order of its labels.
};

} // namespace zunto
