#pragma once

#include "content/kit/palette.h"
#include "content/movie/art.h"

namespace zunto::content::kit {

/// 160 wide and 190 high about the origin, with its string down to y = 190. `balloonFace` is free to carry something.
Drawing balloon(Colour colour);
/// A balloon of any outline, which should be about 180 across and lie about the origin.
Drawing balloon(const Path& outline, Colour colour, double stringEnd = 190);
inline constexpr Rect balloonFace = Rect::centred({0, -8}, 112, 112);
/// A round balloon with a cream face, on which a letter in ink reads on a balloon of any colour.
Drawing letterBalloon(Colour colour);

/// Shreds and sparks that fly out to a radius of 150 in 10 frames. The last frame shows nothing. It has no stop.
Art balloonBurst(Colour colour);

/// A soap bubble of radius 80 about the origin, to lay over what it carries.
Drawing bubble(Colour sheen = palette::sky);
/// Droplets that fly out to a radius of 120 in 8 frames. The last frame shows nothing. It has no stop.
Art bubbleBurst(Colour sheen = palette::sky);

} // namespace zunto::content::kit
