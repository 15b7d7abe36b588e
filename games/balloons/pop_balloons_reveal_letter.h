#pragma once

#include "games/kit/game.h"

namespace zunto {

/// Four to seven balloons rise into two rows. Each tap bursts one, which shows the content letter and speaks it; when
/// all have burst, a monster rises to cheer, and the confetti follows.
class PopBalloonsRevealLetter : public Game {
public:
    explicit PopBalloonsRevealLetter(Stage& stage);

private:
    void start() override;
    void ScaleBalloons();
    void PlaceBaloons();
    void BurstBalloon(const Clip& balloon);
    void EveryFrameStuff();
    void VictoryAnimation();

    Clip bg;
    std::vector<Clip> BalloonArray;
    std::vector<bool> finished;
    bool VictoryAnimationNeeded = true;
    Subscription hint;
    Subscription watch;
};

} // namespace zunto
