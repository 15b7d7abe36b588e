#pragma once

#include "games/puzzles/word_card_game.h"

namespace zunto {

/// The verb train: it rolls in with three empty wagons while a row of six boxes arrives; the child loads the three
/// verbs into the wagons, and the train rolls away with them.
class TrainDragDropVerb : public WordCardGame {
public:
    explicit TrainDragDropVerb(Stage& stage);

private:
    void setUp() override;
    void startGame() override;
    void filled(const Clip& box, const CardTarget& slot, const std::string& word) override;
    void missed() override;
    void nextRound() override;
    void lastRound() override;

    void fnBoxAaya();
    void truckInstart();
    void playWheels(bool turning) const;

    Clip train() const;

    Reactions monster{scope};
    std::vector<Clip> boxes;
    std::vector<std::string> loaded; ///< The names of this round's boxes that went onto the train.
};

} // namespace zunto
