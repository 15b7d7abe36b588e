#pragma once

#include "games/kit/card_rounds.h"
#include "games/kit/game.h"

namespace zunto {

/// A belt brings a noun and an adjective on cards, and the child drops each into the box of its kind, three pairs in
/// all. A monster at the belt watches and cheers. The boxes are the targets of a card round: the noun box judges
/// first, and a card that it refuses, or that falls beside both, goes back without a word.
class SortAdjectiveGame : public Game {
public:
    explicit SortAdjectiveGame(Stage& stage);

private:
    void start() override;
    void scalingObject();
    void startGame();
    void getText();
    void getObject();
    void onEnterFrame();
    void startDragging();
    void getTutorial();
    void tweenTapHand();
    void onDown(const Clip& card);
    void onUp();
    void rightAns(const Clip& box, const std::string& shown);
    void onSndComplete();
    void close();
    void showMonster(const char* label);

    Clip nounBox() const { return movie[nounOnFirst ? "box1" : "box2"]; }
    Clip adjectiveBox() const { return movie[nounOnFirst ? "box2" : "box1"]; }

    CardRound round;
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
