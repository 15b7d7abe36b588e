#pragma once

#include "games/climbing/hop_rounds.h"

namespace zunto {

/// Three weekday tiles wait on a platform in a muddled order, and the child swaps them by dragging one onto another.
/// Once they read in order the character hops along them, saying each day, and rides the platform off while the next
/// one comes in. The third ordering ends the game.
class DaysOfWeekGame : public HopRounds {
public:
    explicit DaysOfWeekGame(Stage& stage);
};

} // namespace zunto
