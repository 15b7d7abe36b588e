#pragma once

#include "content/kit/scenery.h"
#include "content/movie/clip_builder.h"

/// The world of the spelling train: a viaduct over a river, with a gap in it for a bridge of letters.
namespace zunto::content {

inline constexpr double railLevel = -6;
inline constexpr Size plankSize{90, 86};
inline constexpr int planks = 7;

/// Stretches of it follow one another with an overlap of a hundredth, and then join without a seam.
inline constexpr double stretchWidth = kit::wideScene / 0.99;

enum class Viaduct { Whole, WithGap };
ClipBuilder stretchOfRailway(Viaduct viaduct);

/// A piece of the bridge with its rail, about the origin.
Drawing plank(Colour colour);
/// What is left of a broken one.
Drawing brokenPlank();

/// Zunto's train, facing right, with its origin on the rail below its funnel. It waits on its first frame, and when
/// played it steams along for so many frames.
Art steamTrain(int frames);

} // namespace zunto::content
