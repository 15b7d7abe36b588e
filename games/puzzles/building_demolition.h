#pragma once

#include "games/puzzles/word_card_game.h"

namespace zunto {

/// The noun demolition: the one noun among the palette's cards is dropped on the building, which falls in a cloud
/// of dust.
class BuildingDemolitonGame : public WordCardGame {
public:
    explicit BuildingDemolitonGame(Stage& stage);

private:
    void startGame() override;
    void roundComplete() override;

    Clip building() const { return at(puzzles::demolition::building); }

    std::string_view buildingNoun;
};

} // namespace zunto
