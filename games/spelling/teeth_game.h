#pragma once

#include "games/kit/game.h"
#include "games/spelling/teeth_brushing.h"

namespace zunto {

/// What the brushing games stand on: the scene with the dinosaur and its row of teeth, the brush with its icon and
/// the hand that shows how, and the confetti.
class TeethGame : public Game {
protected:
    TeethGame(Stage& stage, std::string_view pack, BrushRules rules)
        : Game(stage, pack), brushing{scope, sounds, timelines, rules}
    {
    }

    /// Goes to the frame of the teeth, sizes the scene and the tools, and sets the brush, the hand, the star and the
    /// confetti back to their start, out of sight.
    void readyTheTeeth() const;

    TeethBrushing brushing;
};

} // namespace zunto
