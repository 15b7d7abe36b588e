#pragma once

#include "games/climbing/hop_rounds.h"

namespace zunto {

/// Three stones cross the water, each with a month of the year, and one is missing. The child drags one of three loose
/// stones into the gap and the penguin hops across: over the right month to the far bank, after which the scene pans
/// on to the next set, or into the water at a wrong one. After the fourth drop into a gap, an arrival ends the game.
class penguineJump : public HopRounds {
public:
    explicit penguineJump(Stage& stage);
};

} // namespace zunto
