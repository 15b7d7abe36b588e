#pragma once

#include "games/puzzles/word_card_game.h"

namespace zunto {

/// Two animals wait for three labels each, and the child puts the six adjectives of a tray on the animals that they
/// describe; each word takes the label of its own place. Three rounds, each in a scene drawn anew.
class ColumnLabelingAdjectiveGame : public WordCardGame {
public:
    explicit ColumnLabelingAdjectiveGame(Stage& stage);

private:
    std::vector<std::vector<std::string_view>> labelledWords() override;
};

} // namespace zunto
