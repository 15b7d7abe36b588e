/*
 * Draws the world of the spelling train: a meadow with a river and a viaduct, and the planks,
 * whole and broken, that fill the viaduct's gap. Masonry, struts and planks are measured from the
 * same rail level and plank size, so they meet when put together. The stretch is returned as an
 * open ClipBuilder, so a caller can go on placing things in front of the landscape.
 */
#include "content/spelling/railway.h"

#include "content/kit/landscape.h"
#include "content/kit/motions.h"
#include "content/kit/plants.h"
#include "content/kit/props.h"
#include "content/kit/shading.h"
#include "content/pictures/pictures.h"

#include <fmt/core.h>

namespace zunto::content {
namespace {

using namespace palette;

constexpr Colour stone = Colour::rgb(0xF2B89C);
constexpr Colour steel = Colour::rgb(0x6F7596);
constexpr double railHeight = 9;
constexpr double span = kit::wideScene / 8;
constexpr double waterLevel = 196;
// Seven planks of 90 reach 315 to each side, so stone that comes to 312 runs a little under the
// bridge's ends. The value must stay below two spans, where the pieces beside the gap begin.
constexpr double gapEdge = planks * plankSize.width / 2 - 3;

Drawing rail(double from, double to, double top)
{
    return Drawing{}.fill(rectangle({from, top, to - from, railHeight}), linear(lighter(steel, 0.5), steel));
}

/// Masonry from one x to another, with an arch through it if it is a whole span.
Drawing masonry(double from, double to)
{
    const double top = railLevel + railHeight;
    const double middle = (from + to) / 2;
    // The wall runs from 3, just under the rail, down to 236, which is 40 below the water level,
    // so the nearer waves cover its foot. Half a unit more on both sides makes neighbouring pieces
    // overlap.
    const Rect box{from - 0.5, top, to - from + 1, waterLevel + 40 - top};
    const bool arched = to - from >= span;
    // The sides of the opening, 124 apart, rise from the wall's foot to y 120, and a half circle
    // closes it at y 58.
    const Path opening =
        svgPath(fmt::format("M{} {}V120a62 62 0 0 1 124 0V{}z", middle - 62, box.bottom(), box.bottom()));
    const Path wall = arched ? holed(rectangle(box), opening) : rectangle(box);

    Drawing stones;
    // Odd rows shift by half a step. A stone is left out where column plus row divides by 3, so
    // row 0 lacks columns 0 and 3, and row 1 lacks column 2.
    for (int row = 0; row < 7; ++row)
        for (double x = from + row % 2 * 24 - 20; x < to; x += 48)
            if ((int(x - from + 20) / 48 + row) % 3 != 0)
                stones.fill(rectangle({x, top + 26 + 27 * row, 41, 21}, 7), white.withAlpha(0.22));
    if (arched) {
        // The ring is 30 wide about radius 62, so its inner half lies in the opening and goes when
        // the stones are clipped to the wall.
        stones.stroke(arc({middle, 120}, 62, 180, 360), cream, 30);
        for (int angle = 180; angle <= 360; angle += 20)
            stones.stroke(line({polar({middle, 120}, 62, angle), polar({middle, 120}, 77, angle)}), stone, 2);
    }
    Drawing piece;
    piece.fill(wall, linear(stone, darker(stone, 0.25))).add(stones.clipped(wall));
    piece.fill(rectangle({box.x, top + 16, box.width, 6}), darker(stone, 0.4).withAlpha(0.5));
    return piece.fill(rectangle({box.x, top, box.width, 16}), linear(cream, sand))
        .add(rail(box.x, box.right(), railLevel));
}

Drawing viaductAndRiver(Viaduct viaduct)
{
    Drawing view = kit::wave(kit::wideScene + 192, 140, lighter(sky, 0.35)).moved(48, waterLevel - 34);
    // Ten spans of an eighth of the scene cover more than the stretch's width. For a gap the
    // middle four, -2 to 1, are left out, and two pieces that end at the gap's edges take their
    // place.
    for (int k = -5; k < 5; ++k) {
        if (viaduct == Viaduct::Whole || k < -2 || k > 1)
            view.add(masonry(k * span, (k + 1) * span));
    }
    if (viaduct == Viaduct::WithGap) {
        view.add(masonry(-2 * span, -gapEdge)).add(masonry(gapEdge, 2 * span));
        // The struts end at y 78, and the planks' lower edge lies at 80 once the bridge is in
        // place, so their tops are tucked behind it.
        for (const double side : {-1, 1})
            view.add(kit::shaded(polygon({{side * gapEdge, 150},
                                          {side * gapEdge, 128},
                                          {side * (gapEdge - 50), 78},
                                          {side * (gapEdge - 72), 78}},
                                         3),
                                 wood));
    }
    view.add(kit::wave(kit::wideScene + 192, 140, sky).moved(0, waterLevel + 14));
    view.add(kit::wave(kit::wideScene + 192, 140, mix(sky, blue, 0.35)).moved(48, waterLevel + 78));
    return view;
}

} // namespace

ClipBuilder stretchOfRailway(Viaduct viaduct)
{
    // Built on the first call, then shared by both kinds of stretch.
    static const Art meadow = kit::livelyScenery(kit::Scenery::Meadow, stretchWidth);
    ClipBuilder stretch;
    // Cut as a whole: if each layer had its own soft edge, a hairline of the meadow would show through the stone.
    stretch.clipTo(rectangle(kit::sceneBox(stretchWidth)));
    stretch.place(meadow);
    stretch.place(viaductAndRiver(viaduct));
    // Pictures face the middle of the stretch. The cut lies (0.5 - underWater) sizes below the
    // picture's origin, about 20 for a duck of 84 with 0.26. Clipping comes before the wobble, so
    // the cut edge rocks with the picture.
    const auto afloat = [&](const char* word, double size, Point at, double underWater = 0) {
        const Drawing whole = picture(word, size, at.x < 0 ? Facing::Right : Facing::Left);
        const Path aboveWater = rectangle({-size, -size, 2 * size, (1.5 - underWater) * size});
        stretch.place(kit::wobbling(whole.clipped(aboveWater), 4, 66)).at(at);
    };
    if (viaduct == Viaduct::WithGap) {
        afloat("duck", 84, {-540, 238}, 0.26);
        afloat("lotus", 56, {-372, 278});
        afloat("lotus", 44, {392, 252});
        afloat("canoe", 120, {580, 250});
    } else {
        afloat("sailboat", 150, {-280, 205});
        afloat("duck", 84, {330, 244}, 0.26);
    }
    return stretch;
}

Drawing plank(Colour colour)
{
    const Rect box = Rect::centred({}, plankSize.width, plankSize.height);
    // The top 9 units are left to the rail, which carries on the masonry's rail when the plank's
    // top lies at `railLevel`.
    const Rect timber{box.x, box.y + railHeight, box.width, box.height - railHeight};
    Drawing block;
    block.fill(rectangle(timber, 7), darker(colour, 0.55));
    block.fill(rectangle({timber.x + 2, timber.y, timber.width - 4, timber.height - 6}, 6),
               linear(lighter(colour), colour));
    for (const double y : {-14, 10})
        block.stroke(curve({{-38, y}, {-12, y + 2}, {14, y - 2}, {38, y}}), darker(colour).withAlpha(0.3), 2);
    for (const Point bolt : {Point{-35, -26}, {35, -26}, {-35, 29}, {35, 29}})
        block.fill(circle(bolt, 3), darker(colour, 0.6));
    return block.add(rail(box.x, box.right(), box.y));
}

Drawing brokenPlank()
{
    const Rect box = Rect::centred({}, plankSize.width, plankSize.height);
    Drawing hollow;
    hollow.fill(rectangle(box.grown(-5), 14), night.withAlpha(0.3)).add(kit::slot(box.grown(-3).size()));
    const Drawing stump =
        kit::shaded(polygon({{-45, -35}, {-28, -35}, {-36, -26}, {-30, -19}, {-39, -14}, {-37, -4}, {-45, 0}}), wood)
            .add(rail(-45, -31, box.y));
    // The frame gives it a whole plank's bounds, however much of them the hollow and the stumps
    // fill.
    return hollow.add(stump).add(stump.mirrored()).frame(box);
}

} // namespace zunto::content
