#pragma once

#include "games/kit/conveyor.h"
#include "games/kit/hint.h"
#include "games/puzzles/word_card_game.h"

namespace zunto {

/// A belt brings a noun and an adjective on cards, and the child drops each into the box of its kind, three pairs in
/// all. A monster at the belt watches and cheers. The boxes are the targets of a card round: the noun box judges
/// first, and a card that it refuses, or that falls beside both, goes back without a word.
class SortAdjectiveGame : public WordCardGame {
public:
    explicit SortAdjectiveGame(Stage& stage);

private:
    void setUp() override;
    void startGame() override;
    void pickedUp(const Clip& card) override;
    void filled(const Clip& card, const CardTarget& box, const std::string& shown) override;

    void bringPair();
    void offerPair();
    void pairSaid();
    void close();
    void showMonster(const char* label);

    Clip box(bool ofNouns) const;

    bool nounOnFirst = true;
    bool adjectiveOpen = false; ///< In the first pair, the adjective card answers only once a card has been grabbed.
    int left = 0; ///< Pairs still to come.
    int said = 0; ///< Words of this pair that have been said.
    Conveyor belt{scope};
    Hint hint{scope};
    Subscription idle;
};

} // namespace zunto
