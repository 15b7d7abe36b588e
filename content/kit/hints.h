#pragma once

#include "content/kit/palette.h"
#include "content/movie/art.h"

/// What shows a child where to touch, and how it went. Place these with `passThrough()`.
namespace zunto::content::kit {

/// A white glove, 100 by 140, that points up with its fingertip on the origin.
Drawing hand();
/// The hand tapping the origin, with a ripple: a loop of 24 frames.
Art tappingHand();
/// The hand pressing, sliding and letting go: a loop of 48 frames.
Art draggingHand(Point from, Point to);

/// 120 by 100 about the origin, pointing right.
Drawing arrow(Colour colour = palette::yellow);
/// The arrow nudging to the right, in a loop.
Art nudgingArrow(Colour colour = palette::yellow);

/// A green tick and a soft red cross, each 100 across about the origin.
Drawing rightMark();
Drawing wrongMark();

} // namespace zunto::content::kit
