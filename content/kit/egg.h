#pragma once

#include "content/kit/palette.h"
#include "content/movie/drawing.h"

#include <array>
#include <vector>

/// Painted eggs, whole or broken along a zigzag. An egg is 94 wide and 122 high about its origin.
namespace zunto::content::kit {

struct EggDesign {
    Colour shell;
    Colour marks;
    int pattern; ///< Spots, stripes, zigzag, dots or speckles.
};
inline constexpr std::array<EggDesign, 5> eggDesigns{{
    {palette::cream, palette::pink, 0},
    {palette::lighter(palette::sky, 0.55), palette::white, 1},
    {palette::lighter(palette::yellow, 0.45), palette::orange, 2},
    {palette::lighter(palette::green, 0.6), palette::teal, 3},
    {palette::lighter(palette::purple, 0.65), palette::purple, 4},
}};

const Path& eggOutline();
/// The zigzag along which the shell breaks, across its middle.
std::vector<Point> crackLine();
Drawing eggShell(const EggDesign& design);
/// The shell above or below its crack.
Drawing shellPart(const EggDesign& design, bool top);
/// The crack as it runs further along the zigzag at each stage, from 0.
Drawing cracks(int stage, Colour shell);

} // namespace zunto::content::kit
