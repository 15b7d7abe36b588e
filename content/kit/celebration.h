#pragma once

#include "content/movie/art.h"

/// How games end. Each lies about its origin; all but `wellDone` have the bounds of a wide scene on every frame.
namespace zunto::content::kit {

inline constexpr int confettiLayouts = 6;
inline constexpr int confettiFrames = 72;

/// Six stopped frames, each with another layout as its child "victory", which waits on its empty first frame until
/// it is played. Place it hidden. The pointer goes through it.
Art confetti();
/// One layout, from 1 to 6, as a plain timeline without a stop.
Art confettiShower(int layout);
/// A layout with something that springs up in the middle of it, as long as the confetti and without a stop.
Art finale(const Art& hero, int layout);
/// As `confetti`, with a `finale` for each layout.
Art confetti(const Art& hero);
/// A translucent violet layer, deepest at the edges.
Drawing dimmer();
/// The mascot cheering on a medal among stars: 400 by 400 on every frame, 60 frames long, without a stop.
Art wellDone();

} // namespace zunto::content::kit
