#pragma once

#include "content/kit/palette.h"
#include "content/movie/art.h"

/// Short animations about the origin. None has a stop; see `once`. Their bounds are the same on every frame, and the
/// pointer goes through them.
namespace zunto::content::kit {

/// Stars that fly out to a radius of 150 in 16 frames. The last frame shows nothing.
Art starBurst();
/// A splash of paint or juice, 240 across, in 10 frames. Its last frame is the blot that stays. It keeps its form
/// when a game gives it a flat colour. Each `form` has another outline.
Art splash(Colour colour, int form = 0);
Drawing blot(Colour colour, int form = 0);
/// Drops or crumbs that spray up and fall within a radius of 150, in 14 frames. The last frame shows nothing.
Art spray(Colour colour);
/// Puffs of dust that spread to a radius of 120 in 12 frames. The last frame shows nothing.
Art puff(Colour colour = palette::white);
/// A few glints that come and go within the box, in a loop.
Art twinkles(const Rect& box, int count = 5, Colour colour = palette::white);

} // namespace zunto::content::kit
