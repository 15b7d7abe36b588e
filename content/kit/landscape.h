#pragma once

#include "content/kit/palette.h"
#include "content/movie/drawing.h"

/// Pieces of sky, land and water.
namespace zunto::content::kit {

/// About 220 by 95, about the origin. There are three forms.
Drawing cloud(int form = 0, Colour colour = palette::white);
/// A disc of radius 50 with rays to 80 and a glow beyond, about the origin. It has no face; see `withFace`.
Drawing sun();
/// A crescent of radius 50 in a glow, about the origin.
Drawing moon();
/// Radius 50, about the origin.
Drawing planet(Colour colour, bool ringed = false);
/// A half ring of radius 250 that stands on the origin.
Drawing rainbow();

/// These three stand on their origins.
Drawing hill(double width, double height, Colour colour);
Drawing mountain(double width, double height, Colour colour);
Drawing rock(Colour colour = palette::grey); ///< 90 by 50.

/// Water with a foamy, scalloped surface at y = 0, centred across. It repeats every 96 units.
Drawing wave(double width, double depth, Colour colour = palette::sky);

} // namespace zunto::content::kit
