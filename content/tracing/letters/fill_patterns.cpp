/*
 * Paints rectangular patterns and returns them as a clip with one to a frame. scattered() sets a
 * motif in staggered rows, sprinkled() uses it for a single shape in one colour, and banded() lays
 * stripes or waves side by side. All cover the same area, so one pattern can stand in for another.
 */
#include "content/kit/palette.h"
#include "content/kit/shading.h"
#include "content/kit/shapes.h"
#include "content/movie/clip_builder.h"
#include "content/tracing/letters/letter_art.h"

#include <functional>

namespace zunto::content {
namespace {

using namespace palette;

/// Wide enough for the widest letter, and low enough to stay within its page when it is shifted.
constexpr Rect area = Rect::centred({0, -12}, 700, 560);

/// A motif in staggered rows on a ground that deepens downwards.
Drawing scattered(Colour ground, double spacing, const std::function<Drawing(int)>& motif)
{
    Drawing pattern;
    pattern.fill(rectangle(area), linear(lighter(ground, 0.2), darker(ground, 0.12)));
    int count = 0;
    // Rows lie 0.85 of the spacing apart, and odd rows start half a spacing further right. With a
    // spacing of 50 that is 42.5, and row 12 is the last, since 13 * 42.5 = 552.5 still fits into
    // 560.
    for (int row = 0; (row + 1) * spacing * 0.85 < area.height; ++row)
        for (double x = spacing * (row % 2 ? 1 : 0.5); x + spacing / 2 < area.width; x += spacing)
            pattern.add(motif(++count).moved(area.x + x, area.y + (row + 0.6) * spacing * 0.85));
    return pattern;
}

Drawing sprinkled(Colour ground, const Path& motif, Colour colour, double spacing = 46)
{
    // The tilt stays within -25 to 24 degrees and depends only on the number: motifs 1, 2 and 3
    // get 12, -1 and -14.
    return scattered(ground, spacing, [&](int i) { return Drawing{}.fill(motif, colour).rotated(i * 37 % 50 - 25); });
}

/// Bands that run down the page, tilted or in waves.
Drawing banded(const std::vector<Colour>& colours, double width, double tilt, double swing = 0)
{
    Drawing pattern;
    int band = 0;
    // The bands reach past the area because they are tilted before they are clipped: its farthest
    // corner is about 456 from the origin, their ends 476.
    for (double y = -480; y < 480; y += width) {
        std::vector<Point> run;
        for (int i = -14; i <= 14; i += swing > 0 ? 1 : 28)
            run.push_back({i * 34.0, y + (i % 2 ? swing : -swing)});
        // The extra 8 makes neighbouring bands overlap, so that no gap shows between them. There
        // must be at least one colour, as their number is the divisor.
        pattern.stroke(curve(run), colours[band++ % colours.size()], width + 8);
    }
    return pattern.rotated(tilt).clipped(rectangle(area));
}

Drawing flower(int)
{
    Drawing petals;
    for (int i = 0; i < 5; ++i)
        petals.fill(circle(polar({}, 8, i * 72), 5.5), white);
    return petals.fill(circle({}, 4.5), yellow);
}

} // namespace

Art fillPatterns(int count)
{
    const Path heart = kit::outlineOf(kit::Form::Heart).transformed(Matrix::scaling(0.13, 0.13));
    const auto sprinkle = [](int i) {
        return Drawing{}.stroke(line({{-6, 0}, {6, 0}}), lighter(bright(i)), 6).rotated(i * 67);
    };
    std::vector<Art> patterns{
        banded({red, orange, yellow, lime, sky, purple}, 30, -20),
        sprinkled(blue, star({}, 14, 7, 5, 2), yellow),
        sprinkled(pink, heart, white),
        banded({teal, pale(teal)}, 24, 0, 7),
        sprinkled(red, circle({}, 9), white, 40),
        banded({orange, yellow}, 26, 40),
        scattered(green, 50, flower),
        scattered(purple, 42, [](int i) { return kit::sparkle(i % 3 ? 10 : 16); }),
        scattered(brown, 32, sprinkle),
        banded({red, white}, 24, -40),
        scattered(sky, 44, [](int i) { return Drawing{}.fill(circle({}, 7 + i * 7 % 8), pale(sky), white, 2.5); }),
        sprinkled(orange, regularPolygon({}, 19, 6, 3), yellow, 44),
        banded({purple, pink, pale(pink)}, 22, 0, 7),
    };
    // Keeps the first patterns, so their order matters: a count of 10 leaves out the last three. A
    // count above 13 would add empty frames.
    patterns.resize(count);
    return oneToAFrame(patterns);
}

} // namespace zunto::content
