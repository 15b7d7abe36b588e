#pragma once

#include "games/kit/game.h"

namespace zunto {

/// A game in endless space: the strips `bg1` to `bg3` stand side by side and scroll to the left on every frame.
class SpaceGame : public Game {
protected:
    using Game::Game;

    /// Sizes and places the strips, and scrolls them from now on until the game ends.
    void scrollSpace();

private:
    void onBgFrame();
};

} // namespace zunto
