#pragma once

#include "games/kit/card_rounds.h"
#include "games/kit/game.h"
#include "games/puzzles/contract.h"

namespace zunto {

/// Three rounds of eight word cards, four verbs and four adjectives, which the child sorts into the verb chest and
/// the adjective chest while a pirate cheers or frowns. After the third round the confetti ends the visit.
class PirateVerbGame : public Game {
public:
    explicit PirateVerbGame(Stage& stage);

private:
    void start() override;
    void startGame();
    void preCalculation();
    void right(const CardTarget& chest, const std::string& word);
    void wrong(const CardTarget* chest);
    void onEnter();
    void EndVictory();

    Clip whole() const { return movie[puzzles::chests::scene]; }

    CardRound round;
    Reactions pirate{scope};
    std::vector<Clip> cards;
    int counter = 0;
    int activityNo = 0;
};

} // namespace zunto
