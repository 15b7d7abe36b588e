#pragma once

#include "games/kit/conveyor.h"
#include "games/puzzles/picture_puzzle.h"

namespace zunto {

/// A diver rides through the sea past a strip of picture panels, and stops at the one that the content number names.
/// The child drags its pieces onto their outlines; the picture comes alive, the diver cheers, and confetti ends it.
class ScubaBear : public PicturePuzzle {
public:
    explicit ScubaBear(Stage& stage);

    /// "Zivaz Edur-" and the title of the panel, once its puzzle is complete.
    std::string levelText;

private:
    void setUp() override;
    void begin() override;
    Location completion() const override;
    void celebrate(Action done) override;

    std::vector<Clip> panelsInTurn();
    void arrive();

    Conveyor ride{scope};
    Subscription cheering;
};

} // namespace zunto
