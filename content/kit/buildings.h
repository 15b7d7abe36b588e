#pragma once

#include "content/kit/palette.h"
#include "content/movie/drawing.h"

/// What people have built. Unless it says otherwise, each stands on its origin; the comment gives its size.
namespace zunto::content::kit {

Drawing house(Colour walls = palette::cream, Colour roof = palette::red); ///< 210 by 190
/// A town house 150 wide, with a shop below and 70 units to each floor above.
Drawing townHouse(Colour walls, int floors = 2);
Drawing barn(); ///< 300 by 210, with its silo.
Drawing windmill(); ///< 190 by 260
Drawing crane(Colour colour = palette::yellow); ///< 400 by 380
Drawing streetLamp(); ///< 40 by 190
Drawing fence(double width, Colour colour = palette::white); ///< 75 high.
/// A wooden table seen from a little above: the top is 90 deep and begins at y = 0, and the legs end at `height`.
Drawing table(double width, double height = 200);
/// A plank whose top is the origin.
Drawing shelf(double width);
/// 200 by 190 about the origin, with curtains, looking out on the day or the night.
Drawing window(Colour curtains, bool night = false);
/// A string of flags that hangs from (-width / 2, 0) to (width / 2, 0).
Drawing bunting(double width);

} // namespace zunto::content::kit
