#pragma once

#include "games/kit/dragging.h"
#include "games/kit/game.h"
#include "games/puzzles/contract.h"

namespace zunto {

/// Four eggs in a nest crack under the child's taps and give the four pieces of a picture, which the child drags onto
/// their slots on a board. The rules say which pictures, sounds, nests and ending.
class EggPuzzle : public Game {
public:
    EggPuzzle(Stage& stage, const puzzles::eggs::Rules& rules);

private:
    struct Egg {
        Clip clip;
        Point home;
        int stacking = 0;
        Subscription check;
    };

    void start() override;
    void initializeGame();
    void startGame();
    void layOut(const Clip& clip, double height, double x, double y) const;
    void egg_entry_loop(Egg& egg);
    void egg_shake_loop(Egg& egg);
    void next_frame(Egg& egg);
    void egg_crack_loop(Egg& egg);
    void callBoard();
    void egg_downwardmotion_loop(Egg& egg);
    void offerPiece(Egg& egg);
    Drop stop_Drag(Egg& egg);
    void complete();
    void success_Anim_Loop();
    void successOver();
    /// The picture's thing flies down out of the board onto the grass, where it stays.
    void comeOut();

    Clip statesOf(const Egg& egg) const;
    Clip animationOf(const Egg& egg) const { return statesOf(egg)[puzzles::eggs::animation]; }
    /// Shows the egg's own piece of the picture in the animation of its state.
    void showPiece(const Egg& egg, int n) const;
    Clip slot(int n) const;
    /// The scale of an egg at rest.
    double restingScale() const { return 150.1 / 640 * 5.2 * (H / 640); }

    const puzzles::eggs::Rules& rules;
    Dragging dragging{scope};
    std::array<Egg, puzzles::eggs::count> eggs;
    puzzles::eggs::Picture shown;
    int pictureNumber = 0;
    int chosenEggPattern = 1;
    int egg_crack_count_start = 0;
    int egg_crack_count_end = 0;
    int successfullyPlaced = 0;
    bool isShakeSoundPlaying = false;
    bool boardCalled = false;
    double branchHome = 0;
    Subscription successCheck;
    Channel call;
};

/// The fruit puzzle: its success animation names the fruit under the confetti.
class FruityPuzzles : public EggPuzzle {
public:
    explicit FruityPuzzles(Stage& stage) : EggPuzzle(stage, puzzles::eggs::fruity::rules) {}
};

/// The bird puzzle: the confetti follows the bird's success animation, and alone ends the game.
class PuzzlingBirds : public EggPuzzle {
public:
    explicit PuzzlingBirds(Stage& stage) : EggPuzzle(stage, puzzles::eggs::birds::rules) {}
};

} // namespace zunto
