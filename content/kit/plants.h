#pragma once

#include "content/kit/palette.h"
#include "content/movie/drawing.h"

/// What grows. Each stands on its origin; the comment gives its height.
namespace zunto::content::kit {

inline constexpr Colour leafGreen = Colour::rgb(0x74C967);
inline constexpr Colour bark = Colour::rgb(0xB98761);

Drawing tree(Colour leaves = leafGreen); ///< 300
Drawing fruitTree(Colour fruit = palette::red, Colour leaves = leafGreen); ///< 300
Drawing pine(Colour needles = Colour::rgb(0x55B585), bool snowy = false); ///< 260
Drawing palm(); ///< 340, leaning to the right.
Drawing bush(Colour leaves = leafGreen, Colour berries = transparent); ///< 85, and 180 wide.
Drawing flower(Colour petals); ///< 70
Drawing tulip(Colour petals); ///< 70
Drawing grassTuft(Colour blades = leafGreen); ///< 30
Drawing mushroom(Colour cap = palette::red); ///< 50
Drawing leaf(Colour colour = leafGreen); ///< 100, pointing up.
Drawing fern(Colour colour = leafGreen); ///< 120: a fan of leaves.
Drawing seaweed(Colour colour = palette::teal); ///< 200
Drawing coral(Colour colour = palette::pink); ///< 120

/// Two vegetables that have no picture of their own, each about its origin.
Drawing okra(); ///< A pod lying across, 210 wide.
Drawing artichoke(); ///< 190

} // namespace zunto::content::kit
