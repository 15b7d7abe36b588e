#pragma once

#include "games/kit/card_rounds.h"
#include "games/kit/game.h"

namespace zunto {

/// Two animals wait for three labels each, and the child puts the six adjectives of a tray on the animals that they
/// describe; each word takes the label of its own place. Three rounds, each in a scene drawn anew.
class ColumnLabelingAdjectiveGame : public Game {
public:
    explicit ColumnLabelingAdjectiveGame(Stage& stage);

private:
    void start() override;
    void startGame();
    void onRight(const CardTarget& target, const std::string& word);
    void EndVictoryAnim();

    Clip scene() const;
    Clip tray() const;

    CardRound round;
    std::array<std::vector<std::string_view>, 2> words;
    std::array<std::vector<Clip>, 2> slots;
    std::vector<Clip> cards;
    int AgainCall = 0;
    int GameOverNum = 0;
    Tween traySlide;
};

} // namespace zunto
