#pragma once

#include "content/movie/art.h"

/// Backgrounds. Each is opaque, `sceneHeight` high and exactly as wide as asked, with its origin in the middle. The
/// middle is left calm to play in. A scenery repeats every `wideScene` units, so strips of that width join up.
namespace zunto::content::kit {

inline constexpr double sceneHeight = 640;
inline constexpr double wideScene = 1536; ///< Covers every screen when fitted by height.
inline constexpr double narrowScene = sceneHeight * 4 / 3; ///< What every screen shows of it.

/// From this y down, every scenery that has a ground is ground (or floor, sand, road or table top).
inline constexpr double groundLine = 150;
/// A good y for the feet of whoever stands in front.
inline constexpr double standingLine = 260;

enum class Scenery {
    Meadow,
    Sky, ///< No ground.
    SeaBed,
    Farm,
    TownRoad,
    Kitchen,
    Space, ///< No ground.
    Snow,
    Forest,
    Jungle,
    Beach,
    Garden,
    Playroom,
    Bedroom,
    Night,
    BuildingSite,
    Last = BuildingSite
};

/// The still picture. Add to it before placing it, and it stays one shape.
Drawing scenery(Scenery place, double width = wideScene);
/// The same with a few small things that move: butterflies, bubbles, twinkling stars.
Art livelyScenery(Scenery place, double width = wideScene);

/// A scene's rectangle about the origin.
constexpr Rect sceneBox(double width = wideScene)
{
    return Rect::centred({}, width, sceneHeight);
}

} // namespace zunto::content::kit
