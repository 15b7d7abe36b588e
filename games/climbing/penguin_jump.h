#pragma once

#include "games/climbing/contract.h"
#include "games/kit/dragging.h"
#include "games/kit/game.h"

#include <array>

namespace zunto {

/// Three stones cross the water, each with a month of the year, and one is missing. The child drags one of three loose
/// stones into the gap and the penguin hops across: over the right month to the far bank, after which the scene pans
/// on to the next set, or into the water at a wrong one. After the fourth drop into a gap, an arrival ends the game.
class penguineJump : public Game {
public:
    explicit penguineJump(Stage& stage);

private:
    void start() override;
    void scalingAndPositioning();
    void preCalculation();
    void prepareOption();
    void applyingDrag();
    Drop onUp(const Clip& currentDragObject);
    void startJump();
    void jumpTween();
    void TweenComplete();
    void fall();
    void sunk();
    void applyEnter();
    void pan();

    Clip stoneAt(int number) const { return mainMovie.child(climbing::penguin::stone, number); }
    Clip optionAt(int number) const { return mainMovie.child(climbing::penguin::option, number); }

    Dragging dragging{scope};
    Clip mainMovie;
    Clip tempBg;
    Clip character;
    Clip hideStone;
    Clip dropped; ///< The option in the gap.
    Subscription panning;
    std::array<Point, 3> homes; ///< Of the options, in the scene's space.
    std::array<int, 3> opArray{}; ///< The options' pictures; the first is the missing one.
    Point pengu; ///< The penguin's home, on the screen.
    int hideStoneNo = 1;
    int counter = 0; ///< Drops into a gap, right or wrong.
    int stoneno = 0; ///< Hops made in this crossing; the fourth lands on the far bank.
    bool rightBool = false;
    bool detectionBool = false; ///< The pan has placed its new set.
    const double speed; ///< How far the scene moves in a frame of the pan.
};

} // namespace zunto
