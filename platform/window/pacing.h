#pragma once

#include "runtime/base/duration.h"

#include <algorithm>

namespace zunto {

/// When the frame after the one drawn at `last` is due: never, if the picture has not `changed` and is sharp.
inline Duration nextFrameDue(Duration last, bool changed, bool unsettled, double refreshRate)
{
    // A little under the display's period, or a movie that runs at that rate would lose every other frame.
    if (changed)
        return last + fromSeconds(0.7 / std::max(refreshRate, 30.0));
    // Longer than a movie's frame, so that an animated screen needs no frames just for sharpening.
    return unsettled ? last + 50ms : Duration::max();
}

} // namespace zunto
