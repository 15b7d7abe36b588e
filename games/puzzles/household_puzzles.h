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
    std::vector<Clip> setUp(int shown) const;
    void solved(int shown, Action next);

    Clip picture() const;

    PiecePuzzle puzzle;
    Subscription cues;
    Subscription pending;
};

} // namespace zunto
