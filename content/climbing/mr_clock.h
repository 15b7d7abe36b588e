#pragma once

#include "content/kit/face.h"

namespace zunto::content {

/// Mr Clock, an alarm clock on legs. He stands on the origin, `mrClockHeight` high.
inline constexpr double mrClockHeight = 240;

Drawing mrClock(kit::Mood mood, Colour colour, bool armsUp = false);
/// `player`: standing on frame 1, jumping (`clock1`) on frame 2, and shaking his head (`clock`) on frame 3. A lettered
/// clock wears a badge for his letter in each pose, and stands as `clock` too.
Art mrClockPlayer(Colour colour, bool lettered = false);

} // namespace zunto::content
