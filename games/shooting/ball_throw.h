#pragma once

#include "games/kit/game.h"
#include "games/kit/words/word_list.h"

namespace zunto {

/// What a ball game asks for.
struct BallThrowRules {
    const char* pack;
    WordList right; ///< One pot of each round takes one of these.
    WordList wrong; ///< The other pots take different entries of these; none may be in `right`.
    int rounds = 3;
};

/// Rounds of flower pots: one pot shows a right word and the others wrong ones, and the hand points at the right one.
/// The ball flies to the pot that is tapped: the right one grows a flower with its word and the praise follows, a
/// wrong one wilts but keeps its word, and the child tries again. The last round ends with the confetti over the
/// dimmed garden.
///
/// The movie holds everything in `shooting::pots::allObjects`: the pots `Target1` on, the ball with a flight into and
/// one off each pot, the hand, the cover that keeps taps away while the ball flies, the praise and the confetti.
class BallThrow : public Game {
public:
    BallThrow(Stage& stage, const BallThrowRules& rules) : Game(stage, rules.pack), rules(rules) {}

private:
    void start() override;
    void nextRound();
    void tapped(const Clip& pot);
    void landedInThePot();
    void flowerGrown();
    void praised();
    void bouncedOff();

    const BallThrowRules rules;
    Clip scene; ///< `AllObjects`, which holds all of the game.
    std::vector<Clip> pots; ///< The round's pots; the first is the right one.
    Clip aimedAt; ///< The pot tapped last.
    std::string word; ///< Of the tapped pot.
    int roundsWon = 0; ///< Before the round in play.
    bool over = false; ///< From the last right answer on.
};

/// An adjective among verbs, three times.
extern const BallThrowRules adjectivePots;

} // namespace zunto
