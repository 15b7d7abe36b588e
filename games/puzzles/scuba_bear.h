#pragma once

#include "games/kit/game.h"
#include "games/kit/piece_puzzle.h"

namespace zunto {

/// A diver rides through the sea past a strip of picture panels, and stops at the one that the content number names.
/// The child drags its pieces onto their outlines; the picture comes alive, the diver cheers, and confetti ends it.
class ScubaBear : public Game {
public:
    explicit ScubaBear(Stage& stage);

    /// "Zivaz Edur-" and the title of the panel, once its puzzle is complete.
    std::string levelText;

private:
    void start() override;
    void layOutPanels();
    void ride();
    void setupActivity();
    void complete();
    void afterCompletion();

    Clip current() const { return ring[currentPanel]; }

    int number = 0;
    std::vector<Clip> ring; ///< The panels in the order in which they ride past.
    std::size_t currentPanel = 0;
    std::array<std::vector<Clip>, 3> layers;
    bool rideOn = false;
    Subscription riding;
    Subscription watching;
    PiecePuzzle puzzle;
};

} // namespace zunto
