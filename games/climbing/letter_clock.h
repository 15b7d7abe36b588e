#pragma once

#include "games/climbing/clock_climb.h"

namespace zunto {

/// The clock climbs by one letter, the item's own, which every turn shows beside two others. Each wrong platform
/// takes one tap a turn, and four landings bring the confetti: the row `letterClimb`.
class LetterClock : public ClockClimb {
public:
    explicit LetterClock(Stage& stage) : ClockClimb(stage, letterClimb) {}
};

} // namespace zunto
