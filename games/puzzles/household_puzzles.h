#pragma once

#include "games/kit/game.h"

namespace zunto {

/// Five pictures of things at home, each in four pieces that the child drags into their places. A finished picture
/// sparkles, is named and goes off with its own sound; after the fifth the confetti ends the visit.
class puzzlesThingsAroundYou : public Game {
public:
    explicit puzzlesThingsAroundYou(Stage& stage);

private:
    void start() override;
    void scalingAndPositioning();
    void DraggingStarting(const Clip& piece);
    void stopDragging(const Clip& piece);
    void giveSomeTimeToStop();
    void startAnim();
    void stopingAnimation();
    void lastSetting();

    Clip overView() const;
    Clip picture() const;
    Clip copyOf(const Clip& piece) const;
    Clip artOf(const Clip& piece) const;

    std::vector<int> arrForCheck;
    int selectedVehicles = 1;
    int counter = 0;
    int roNo = 0;
    Subscription dragging;
    Subscription watcher;
    Subscription pending;
};

} // namespace zunto
