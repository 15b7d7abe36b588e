#pragma once

#include "games/kit/dragging.h"
#include "games/kit/game.h"

namespace zunto {

/// Seven balloons of the content shape hang behind clouds that open. The child drags each into the basket, which
/// fills picture by picture; full, it flies off, and the confetti follows.
class FunWithShapeBalloons : public Game {
public:
    explicit FunWithShapeBalloons(Stage& stage);

private:
    void start() override;
    void setGame();
    void handDrag();
    void stopcloud();
    void Down(const Clip& balloon);
    Drop UP(const Clip& balloon);
    void starsEnd();
    void ConfityPlay();

    Clip basket;
    std::vector<Clip> Ballonarr;
    int BasketCount = 1;
    Location praise;
    Channel instruction;
    Channel refusal;
    Channel shapeVoice;
    Dragging dragging{scope};
    Subscription hint;
};

} // namespace zunto
