#pragma once

#include "games/kit/game.h"
#include "games/kit/piece_puzzle.h"

namespace zunto {

/// Five pictures of things at home, each in four pieces that the child drags into their places. A finished picture
/// sparkles, is named and goes off with its own sound; after the fifth the confetti ends the visit.
class puzzlesThingsAroundYou : public Game {
public:
    explicit puzzlesThingsAroundYou(Stage& stage);

private:
    void start() override;
    void scalingAndPositioning();
    void solved();
    void startAnim();
    void lastSetting();

    Clip overView() const;
    Clip picture() const;

    PiecePuzzle puzzle;
    std::vector<int> arrForCheck;
    int selectedVehicles = 1;
    int roNo = 0;
    Subscription cues;
    Subscription pending;
};

} // namespace zunto
