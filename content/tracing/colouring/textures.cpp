/*
 * Both looks tint the whole area and then lay marks over it. The marks are spread past the
 * region's bounds, and within cuts them back to its shapes.
 */
#include "content/tracing/colouring/textures.h"

#include "content/kit/palette.h"
#include "runtime/base/random.h"

namespace zunto::content {
namespace {

using namespace palette;

Drawing within(const Drawing& area, const Drawing& marks)
{
    Drawing kept;
    for (const Figure& shape : area.figures())
        kept.add(marks.clipped(shape.path));
    return kept;
}

Path motif(int number)
{
    // Regions count from 1, so the first gets a star and the fourth a circle.
    switch (number % 4) {
    case 0: return circle({}, 10);
    case 1: return star({}, 15, 7.5, 5, 2);
    case 2: return svgPath("M0 12C-22-2-8-19 0-7C8-19 22-2 0 12Z");
    default: return polygon({{0, -14}, {11, 0}, {0, 14}, {-11, 0}}, 2);
    }
}

} // namespace

Drawing patterned(const LineDrawing::Region& region, int number)
{
    constexpr double pitch = 46;
    const Rect box = region.area.bounds();
    const Path one = motif(number);
    Path all;
    // Rows are 34.5 apart and odd ones shift by 23. Both loops run half a pitch over, so that
    // motifs are cut at the far edges instead of leaving a gap; a box 100 high gets four rows.
    for (int row = 0; row * pitch * 0.75 < box.height + pitch / 2; ++row)
        for (double x = box.x + row % 2 * pitch / 2; x < box.right() + pitch / 2; x += pitch)
            all = joined(std::move(all), one.transformed(Matrix::translation({x, box.y + row * pitch * 0.75})));
    return region.area.tinted(region.colour).add(within(region.area, Drawing{}.fill(all, lighter(region.colour, 0.7))));
}

Drawing crayoned(const LineDrawing::Region& region, Colour colour)
{
    const Rect box = region.area.bounds().grown(8);
    // The seed is the colour, so repainting a region with the same colour repeats the same
    // strokes.
    Random random{colour.toRgb()};
    Drawing strokes;
    for (const double slant : {0.6, 0.45}) {
        // Strokes lean right as they rise, so they start that far left of the box; otherwise the
        // upper left corner would stay bare.
        const double lean = slant * box.height;
        std::vector<Point> turns;
        for (double x = box.x - lean; x < box.right(); x += random.between(12, 20))
            turns.insert(turns.end(), {{x, box.bottom()}, {x + lean + 8, box.y}});
        strokes.stroke(line(turns), colour.withAlpha(0.7), 7);
    }
    return region.area.tinted(lighter(colour, 0.5)).add(within(region.area, strokes));
}

} // namespace zunto::content
