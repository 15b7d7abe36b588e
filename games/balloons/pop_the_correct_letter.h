#pragma once

#include "games/balloons/find_the_target.h"
#include "games/kit/game.h"

namespace zunto {

/// A row of letter balloons rises under a banner that asks for a letter, four or more of them with it. The child
/// presses every balloon that carries it; each bursts and the letter is spoken. Any other balloon earns a mark.
class PopTheCorrectLetter : public Game {
public:
    explicit PopTheCorrectLetter(Stage& stage);

private:
    void start() override;
    void setGame();
    void startPuzzle();
    void risen();
    void Blast(const Clip& balloon);
    void wrongClick(const Clip& balloon, Point at);
    void celebrate();

    Location letterVoice() const;

    std::vector<Clip> loonArr;
    std::vector<int> dealt; ///< The letter of each balloon, from 0.
    int letter = 0; ///< From 0.
    TargetHunt hunt;
    Subscription burstWatch; ///< Of the one burst, which a later right press moves on.
};

} // namespace zunto
