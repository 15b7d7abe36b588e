#pragma once

#include "content/movie/art.h"

/// The small things that move in sceneries. Each loops, and stays within 60 units of its origin across.
namespace zunto::content::kit::places {

Art butterfly(Colour wings);
Art gull();
Art firefly();
Art twinklingStar();
/// These two travel 170 units, up and down.
Art risingBubbles();
Art fallingFlake();

} // namespace zunto::content::kit::places
