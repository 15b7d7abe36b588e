/*
 * Draws the props that a scene lays over its scenery, each as one Drawing in scene coordinates,
 * with x = 0 in the middle and y growing downwards. Parts are added from back to front, so the
 * order of the calls decides what covers what. Drawings that may reach past the scene's box are
 * cut to it by withinScene as their last step.
 */
#include "content/puzzles/dictionary_props.h"

#include "content/kit/buildings.h"
#include "content/kit/landscape.h"
#include "content/kit/plants.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"

namespace zunto::content {

using namespace palette;

namespace {

constexpr double edge = kit::wideScene / 2;

Drawing withinScene(const Drawing& drawing)
{
    return drawing.clipped(rectangle(kit::sceneBox()));
}

} // namespace

Drawing marketStall(Colour awning)
{
    Drawing stall = kit::groundShadow(560).moved(0, 222);
    stall.fill(rectangle({-222, -170, 444, 280}), linear(cream.withAlpha(0.85), cream.withAlpha(0.55)));
    for (const double x : {-236, 218})
        stall.add(kit::shaded(rectangle({x, -180, 18, 400}, 6), wood));
    stall.add(kit::signboard({470, 104}).moved(0, 170))
        .add(kit::shaded(rectangle({-250, 104, 500, 26}, 10), lighter(wood)));
    // Nine stripes of 60 run from -270 to 270 along the lower edge and narrow to 0.8 of that at
    // the top. The odd count gives both ends the awning's colour. Each circle goes in before its
    // panel, which hides the upper half and leaves a scallop.
    for (int stripe = 0; stripe < 9; ++stripe) {
        const double x = -270 + 60 * stripe;
        const Colour colour = stripe % 2 == 0 ? lighter(awning, 0.15) : white;
        stall.fill(circle({x + 30, -160}, 30), darker(colour, 0.1));
        stall.fill(polygon({{0.8 * x, -250}, {0.8 * (x + 60), -250}, {x + 60, -160}, {x, -160}}),
                   linear(lighter(colour), colour));
    }
    for (const double x : {-246, 0, 246})
        stall.add(kit::signboard({190, 56}).moved(x, 282));
    return stall;
}

Drawing picnicBlanket(Colour check)
{
    // Maps across, from -1 to 1, and down, from 0 to 1, onto a blanket that widens towards the
    // viewer: at(1, 0.5) is (340, 204).
    const auto at = [](double across, double down) { return Point{across * mix(280, 400, down), mix(100, 308, down)}; };
    const Path blanket = polygon({at(-1, 0), at(1, 0), at(1, 1), at(-1, 1)}, 22);
    Drawing checks;
    // Six checks and five gaps of equal width: the last check runs from 0.818 to 1, so both sides
    // end in one.
    for (double from = -1; from < 1; from += 2 / 5.5) {
        const double to = from + 1 / 5.5;
        checks.fill(polygon({at(from, 0), at(to, 0), at(to, 1), at(from, 1)}), check.withAlpha(0.25));
    }
    // Nearer bands are thicker, from 30 up to about 42. They overshoot the sides, and the clip to
    // the blanket trims them.
    for (const double from : {0.0, 0.36, 0.78})
        checks.fill(rectangle({-470, at(0, from).y, 940, 30 + 16 * from}), check.withAlpha(0.25));
    return Drawing{}.fill(blanket, cream, lighter(check), 5).add(checks.clipped(blanket));
}

Drawing vegetableBeds()
{
    Drawing beds;
    for (const Rect ridge : {Rect{-250, 102, 500, 66}, Rect{-370, 226, 740, 80}}) {
        beds.add(kit::shaded(rectangle(ridge, ridge.height / 2), lighter(brown, 0.2)));
        // The remainder is 17 for odd k and 0 for even, so the spots zigzag between 35 and 18
        // below the ridge's top.
        for (int k = 1; k * 44 < ridge.width - 20; ++k)
            beds.fill(ellipse(ridge.origin() + Point{k * 44.0, 18.0 + k * 17 % 34}, 6, 3), brown.withAlpha(0.6));
        for (const double x : {ridge.x + 14, ridge.right() - 14})
            beds.add(kit::fern().scaled(0.35).moved(x, ridge.centre().y));
    }
    return beds;
}

Drawing kitchenTable()
{
    Drawing table;
    table.fill(polygon({{-400, 100}, {400, 100}, {540, 350}, {-540, 350}}, 30), linear(pale(sky), lighter(sky, 0.4)),
               white, 8);
    // Odd rows start half a step further left, which staggers the dots. Each row is spread wider
    // and drawn larger than the one behind, to follow the slant of the table.
    for (int row = 0; row < 5; ++row)
        for (double x = -360 - 30 * (row % 2); x <= 390; x += 60)
            table.fill(ellipse({x * (1 + 0.06 * row), 124.0 + 44 * row}, 7 + row, 4 + row / 2.0), white.withAlpha(0.7));
    return withinScene(table);
}

Drawing openWater()
{
    Drawing sea;
    // The extra 192 of width leaves room for the shift of 48 in odd rows.
    for (int row = 0; row < 4; ++row)
        sea.add(kit::wave(kit::wideScene + 192, 120, mix(lighter(sky), blue, 0.16 * row))
                    .moved(48 * (row % 2), 60 + 62 * row));
    return withinScene(sea);
}

Drawing countryRoad()
{
    Drawing road;
    road.fill(rectangle({-edge, 104, 2 * edge, 204}), sand);
    // Ten units of sand stay visible along both edges.
    road.fill(rectangle({-edge, 114, 2 * edge, 184}), linear(lighter(grey, 0.15), darker(grey, 0.1)));
    for (double x = 30 - edge; x < edge; x += 128)
        road.fill(rectangle({x, 202, 68, 9}, 4), cream);
    return road;
}

Drawing workbench()
{
    Drawing bench;
    // The posts go in first, so that the board covers them down to y = 95.
    for (const double x : {-170, 150})
        bench.add(kit::shaded(rectangle({x, 0, 20, 230}, 4), wood));
    bench.fill(rectangle({-205, -235, 410, 330}, 22), linear(lighter(sand), sand), wood, 10);
    for (double y = -205; y < 80; y += 34)
        for (double x = -170; x < 180; x += 34)
            bench.fill(circle({x, y}, 3), wood.withAlpha(0.7));
    return withinScene(bench.add(kit::table(860).moved(0, 196)));
}

Drawing tallFlowers()
{
    Drawing patch;
    // Places and tilts take the sign of the side, so the two clumps mirror each other but for
    // their colours.
    for (const double side : {-1, 1}) {
        patch.add(kit::fern().scaled(2.2).moved(side * 640, 340));
        patch.add(kit::flower(side < 0 ? pink : purple).scaled(4.2).rotated(-6 * side).moved(side * 520, 335));
        patch.add(kit::tulip(side < 0 ? orange : red).scaled(3).rotated(8 * side).moved(side * 690, 335));
    }
    return withinScene(patch);
}

} // namespace zunto::content
