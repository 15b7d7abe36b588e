#pragma once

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
    void released(const Clip& card) override;
    void filled(const Clip& card, const CardTarget& box, const std::string& shown) override;

    void getText();
    void getObject();
    void onEnterFrame();
    void startDragging();
    void getTutorial();
    void tweenTapHand();
    void onSndComplete();
    void close();
    void showMonster(const char* label);

    Clip nounBox() const;
    Clip adjectiveBox() const;

    bool nounOnFirst = true;
    bool adjectiveOpen = false; ///< In the first pair, the adjective card answers only once a card has been grabbed.
    int act_count = 0;
    int counter = 0;
    Subscription belt;
    Subscription idle;
    Subscription handPress;
    Tween handGlide;
    Subscription boxLoop;
};

} // namespace zunto
