#pragma once

#include "games/climbing/contract.h"
#include "games/climbing/crossing.h"
#include "games/kit/dragging.h"

#include <array>

namespace zunto {

/// Three stones cross the water, each with a month of the year, and one is missing. The child drags one of three loose
/// stones into the gap and the penguin hops across: over the right month to the far bank, after which the scene pans
/// on to the next set, or into the water at a wrong one. After the fourth drop into a gap, an arrival ends the game.
class penguineJump : public Crossing {
public:
    explicit penguineJump(Stage& stage);

private:
    void setUp() override;
    void preCalculation();
    void prepareOption();
    void applyingDrag();
    Drop onUp(const Clip& currentDragObject);
    bool landed(std::size_t stop);
    void across();
    void sunk();
    void pan();

    Clip stoneAt(int number) const { return scene.child(climbing::penguin::stone, number); }
    Clip optionAt(int number) const { return scene.child(climbing::penguin::option, number); }

    Dragging dragging{scope};
    Clip tempBg;
    Clip hideStone;
    Clip dropped; ///< The option in the gap.
    Subscription panning;
    std::array<Point, 3> homes; ///< Of the options, in the scene's space.
    std::array<int, 3> opArray{}; ///< The options' pictures; the first is the missing one.
    Point pengu; ///< The penguin's home, on the screen.
    int hideStoneNo = 1;
    int counter = 0; ///< Drops into a gap, right or wrong.
    bool rightBool = false;
    bool detectionBool = false; ///< The pan has placed its new set.
    const double speed; ///< How far the scene moves in a frame of the pan.
};

} // namespace zunto
