/*
 * Draws buildings, street furniture and a few things for a room, each as one Drawing put together
 * from simple paths. Since y grows downwards and most pieces stand on y = 0, heights are negative.
 * What is added later covers what came before, so the order of the steps runs from back to front,
 * and many joints rely on being covered. Where a piece takes a width, a height or a number of
 * floors, its parts are spaced from that value.
 */
#include "content/kit/buildings.h"

#include "content/kit/landscape.h"
#include "content/kit/plants.h"
#include "content/kit/shading.h"

#include <cmath>

namespace zunto::content::kit {
namespace {

using namespace palette;

Drawing pane(Point centre, double width, double height)
{
    // The bars cross at the centre of the box and run from edge to edge, so they fit a pane of any
    // size.
    const Rect box = Rect::centred(centre, width, height);
    Drawing glass;
    glass.fill(rectangle(box, 6), linear(lighter(sky, 0.35), lighter(sky, 0.75)), white, 4);
    glass.stroke(line({{centre.x, box.y}, {centre.x, box.bottom()}}), white, 2.5);
    return glass.stroke(line({{box.x, centre.y}, {box.right(), centre.y}}), white, 2.5);
}

Drawing door(Colour colour)
{
    Drawing leaf;
    leaf.fill(svgPath("M-18 0V-42A18 18 0 0 1 18-42V0Z"), painted(colour), white, 3);
    return leaf.fill(circle({9, -26}, 2.8), yellow);
}

} // namespace

Drawing house(Colour walls, Colour roof)
{
    Drawing whole = groundShadow(230).faded(0.6);
    // The chimney goes in before the walls and the roof, because the roof line has to cover its
    // foot.
    whole.fill(rectangle({40, -182, 24, 60}, 4), painted(darker(roof, 0.1)));
    whole.fill(polygon({{-80, 0}, {-80, -104}, {0, -170}, {80, -104}, {80, 0}}, 5), painted(walls));
    whole.stroke(line({{-76, -92}, {0, -156}, {76, -92}}), ink.withAlpha(0.1), 10);
    whole.stroke(line({{-93, -96}, {0, -175}, {93, -96}}), painted(roof), 24);
    whole.add(door(darker(roof, 0.1))).add(bothSides(pane({50, -56}, 32, 34)));
    whole.fill(circle({0, -112}, 13), lighter(sky, 0.5), white, 4);
    return whole.add(bothSides(bush(leafGreen, pink).scaled(0.32).moved(56, 3)));
}

Drawing townHouse(Colour walls, int floors)
{
    // The eaves rise by 70 for each floor above the 92 of the shop, so two floors put them at y =
    // -232. The walls, roof and upper windows are all placed from this value.
    const double eaves = -92 - 70.0 * floors;
    const Colour trim = darker(walls, 0.25);
    Drawing whole;
    // An odd number of floors gets a pointed gable and an even number a roof with a flat top, so
    // neighbours of different heights can differ in outline as well.
    if (floors % 2)
        whole.fill(polygon({{-80, eaves + 2}, {0, eaves - 58}, {80, eaves + 2}}, 10), painted(trim));
    else
        whole.fill(polygon({{-78, eaves}, {-58, eaves - 34}, {58, eaves - 34}, {78, eaves}}, 6), painted(trim));
    whole.fill(rectangle({-72, eaves, 144, -eaves}), painted(walls));
    whole.stroke(line({{-74, eaves}, {74, eaves}}), lighter(walls, 0.6), 8);
    // Floor 0 is the top row. With two floors the windows are centred at y = -192 and y = -122,
    // and the lower row ends at -102, clear of the awning that begins at -90.
    for (int floor = 0; floor < floors; ++floor)
        whole.add(bothSides(pane({34, eaves + 40 + 70 * floor}, 34, 40)));
    whole.add(pane({-24, -36}, 66, 44)).add(door(trim).moved(42, 0));
    // Six stripes of 24 make 144, which is exactly the width of the walls, from -72 to 72. A
    // change to one of these numbers needs the others to follow.
    for (int stripe = 0; stripe < 6; ++stripe)
        whole.add(Drawing{}
                      .fill(svgPath("M0 0H24V18A12 10 0 0 1 0 18Z"), stripe % 2 ? white : trim)
                      .moved(-72 + 24 * stripe, -90));
    return whole;
}

Drawing barn()
{
    const Colour boards = lighter(red, 0.18);
    // The slope of the roof is kept as a list of its own because it is used twice: closed with the
    // walls to make the front, and later as an open line for the cream trim. The barn is centred
    // on x = -30 to leave room for the silo.
    const std::vector<Point> gable{{-132, -104}, {-102, -166}, {-30, -200}, {42, -166}, {72, -104}};
    std::vector<Point> front = gable;
    front.insert(front.end(), {{64, -104}, {64, 0}, {-124, 0}, {-124, -104}});

    Drawing whole = groundShadow(340).faded(0.6);
    // The silo comes first, so that the front of the barn overlaps its left edge.
    whole.fill(rectangle({66, -160, 72, 160}), linear(lighter(grey, 0.7), lighter(grey, 0.25), {0, 0}, {1, 0}));
    whole.stroke(svgPath("M68-120H136M68-80H136M68-40H136"), grey, 2);
    whole.fill(svgPath("M62-158A40 40 0 0 1 142-158Z"), painted(lighter(blue, 0.35)));
    whole.fill(polygon(front), painted(boards));
    // The joints between the boards all stop at y = -160, which even the outermost one at x = -104
    // can reach without leaving the gable, whose edge there is at about -162.
    for (double x = -104; x < 60; x += 21)
        whole.stroke(line({{x, -2}, {x, -160}}), darker(boards, 0.1), 1.5);
    whole.stroke(line(gable), cream, 14);
    whole.fill(rectangle({-74, -86, 88, 84}), darker(boards, 0.2), cream, 6);
    whole.stroke(svgPath("M-74-86 14-2M14-86-74-2M-30-86V-2"), cream, 5);
    return whole.fill(circle({-30, -136}, 19), lighter(yellow, 0.4), cream, 6);
}

Drawing windmill()
{
    constexpr Point hub{0, -164};
    Drawing whole;
    whole.fill(polygon({{-46, 0}, {-28, -156}, {28, -156}, {46, 0}}, 4), linear(cream, sand, {0, 0}, {1, 0}));
    whole.fill(svgPath("M-35-152Q-30-196 0-198Q30-196 35-152Z"), painted(lighter(red, 0.25)));
    whole.add(door(lighter(brown)).scaled(0.75)).add(pane({0, -84}, 18, 22));
    // One sail is drawn with its spar starting at the origin and the cloth to the right of it.
    // Each copy has to be turned before it is moved to the hub, or it would swing about the foot
    // of the mill.
    Drawing sail;
    sail.fill(rectangle({0, -112, 26, 86}, 3), white, wood, 3).stroke(svgPath("M0-90H26M0-69H26M0-48H26"), wood, 2);
    sail.stroke(line({{}, {0, -114}}), bark, 5);
    for (int i = 0; i < 4; ++i)
        whole.add(sail.rotated(38 + 90 * i).moved(hub));
    return whole.fill(circle(hub, 8), brown);
}

Drawing crane(Colour colour)
{
    const Colour steel = darker(colour, 0.08);
    std::vector<Point> mast, jib;
    // The bracing is a single zigzag that changes sides at each step. The mast climbs 30 at a time
    // to -300, and the jib runs 21 at a time from x = -100 to 278, just inside the outline that
    // ends at 280.
    for (int i = 0; i <= 10; ++i)
        mast.push_back({i % 2 ? 17.0 : -17.0, -30.0 * i});
    for (int i = 0; i <= 18; ++i)
        jib.push_back({-100 + 21.0 * i, i % 2 ? -326.0 : -302.0});

    Drawing whole;
    whole.stroke(svgPath("M-96-326 0-376 220-326M220-300V-212"), grey, 2.5);
    whole.stroke(line(mast), steel, 4).stroke(line(jib), steel, 4);
    whole.stroke(svgPath("M-17 0V-326L0-376 17-326V0M-100-302H280L258-326H-100Z"), colour, 7);
    whole.fill(rectangle({-108, -306, 52, 38}, 5), painted(grey)).fill(rectangle({-42, -14, 84, 16}, 4), painted(grey));
    whole.fill(rectangle({-22, -302, 64, 48}, 10), painted(orange)).fill(rectangle({8, -294, 26, 22}, 5), pale(sky));
    whole.stroke(svgPath("M220-204V-194A10 10 0 1 1 210-184"), darker(grey), 5);
    return whole.fill(circle({220, -210}, 9), orange);
}

Drawing streetLamp()
{
    const Colour iron = Colour::rgb(0x7C8DB5);
    Drawing whole;
    whole.stroke(line({{0, -4}, {0, -150}}), iron, 6).fill(rectangle({-9, -24, 18, 24}, 4), iron);
    whole.fill(polygon({{-10, -148}, {-16, -178}, {16, -178}, {10, -148}}), lighter(yellow, 0.55), iron, 3);
    return whole.fill(polygon({{-22, -177}, {0, -194}, {22, -177}}, 3), iron);
}

Drawing fence(double width, Colour colour)
{
    const Path picket = svgPath("M-10 0V-60Q-6-71 0-75Q6-71 10-60V0Z");
    // Pickets stand about 32 apart, but the gap is stretched or squeezed so that the outer ones
    // end flush with the width. At a width of 200 there are 6 gaps of 30 and 7 pickets, with feet
    // from -90 to 90. At least one gap is kept, since the loop divides by their number.
    const int gaps = std::max(1, int(std::lround((width - 20) / 32)));
    Drawing whole;
    for (const double y : {-52, -24})
        whole.fill(rectangle({-width / 2, y, width, 9}, 3), mix(colour, grey, 0.25));
    for (int i = 0; i <= gaps; ++i) {
        const Point foot{(width - 20) * (double(i) / gaps - 0.5), 0};
        whole.fill(picket.transformed(Matrix::translation(foot)), linear(colour, mix(colour, grey, 0.16)));
    }
    return whole;
}

Drawing table(double width, double height)
{
    const double edge = width / 2;
    // The legs start at y = 100, behind the front edge that is drawn over them, so the height has
    // to be more than 100 for them to show any length.
    const Drawing leg = Drawing{}.fill(rectangle({edge - 84, 100, 36, height - 100}, 8),
                                       linear(darker(wood, 0.35), darker(wood, 0.12)));
    Drawing whole = bothSides(leg);
    whole.fill(rectangle({-edge, 76, width, 38}, 14), painted(darker(wood, 0.14)));
    whole.fill(polygon({{-edge + 50, 0}, {edge - 50, 0}, {edge + 4, 90}, {-edge - 4, 90}}, 16),
               linear(lighter(wood, 0.2), lighter(wood, 0.42)));
    // The ends of the grain lines move outwards by 0.55 for each unit of depth, nearly the 0.6 of
    // the slanting sides, so the lines stay on the table top.
    for (const double y : {26, 56})
        whole.stroke(line({{-edge + 56 - y * 0.55, y}, {edge - 56 + y * 0.55, y}}), brown.withAlpha(0.14), 2);
    return whole;
}

Drawing shelf(double width)
{
    Drawing whole =
        bothSides(Drawing{}.fill(svgPath("M-6 10H6V38Q-6 34-6 10Z"), darker(wood, 0.1)).moved(width / 2 - 30, 0));
    return whole.fill(rectangle({-width / 2, 0, width, 13}, 6), painted(lighter(wood, 0.15)));
}

Drawing window(Colour curtains, bool night)
{
    const Path glass = rectangle(Rect::centred({}, 160, 156), 14);
    Drawing view;
    if (night) {
        view.fill(glass, linear(lighter(palette::night, 0.1), darker(purple, 0.1)))
            .add(moon().scaled(0.42).moved(24, -36));
        for (const Point at : {Point{-30, -44}, {-20, 24}, {34, 36}, {-44, 50}})
            view.add(sparkle(6, cream).moved(at));
    } else {
        view.fill(glass, linear(lighter(sky, 0.25), lighter(sky, 0.85))).add(cloud().scaled(0.3).moved(22, -40));
        view.add(hill(240, 44, pale(green)).moved(40, 80)).add(hill(220, 32, lighter(lime)).moved(-40, 80));
        view.add(tree().scaled(0.2).moved(30, 62));
    }

    Drawing drape;
    drape.fill(svgPath("M98-88H38C40-40 60-6 82 14C72 36 70 60 70 78Q86 86 100 78Z"), painted(curtains));
    drape.stroke(svgPath("M60-80Q64-30 86 6M80-80Q80-36 91 2M88 26Q83 50 85 72"), darker(curtains, 0.14), 2.5);
    drape.stroke(line({{81, 15}, {98, 13}}), yellow, 7);

    // The view is clipped before the frame and curtains are added. Its hills are wider than the
    // glass and must be cut off, while the curtains and their rail have to reach beyond it.
    Drawing whole = view.clipped(glass);
    whole.stroke(svgPath("M0-78V78M-80 0H80"), white, 6).stroke(glass, white, 11);
    whole.fill(rectangle({-96, 80, 192, 14}, 7), painted(white)).add(bothSides(drape));
    return whole.stroke(line({{-102, -89}, {102, -89}}), wood, 8);
}

Drawing bunting(double width)
{
    const double sag = width * 0.09;
    // A point on the string for t from 0 to 1. The factor 4t(1 - t) is 0 at both ends and 1 in the
    // middle, so a width of 400 hangs 36 deep at its centre.
    const auto along = [&](double t) { return Point{width * (t - 0.5), sag * 4 * t * (1 - t)}; };
    const int flags = std::max(2, int(width / 52));
    Drawing whole;
    for (int i = 0; i < flags; ++i) {
        const Point left = along((i + 0.12) / flags);
        const Point right = along((i + 0.88) / flags);
        // The top edge turned by a quarter and added to its own middle, so that each flag hangs
        // square to the slope of the string. An edge 40 long puts the tip 44 away from it.
        const Point tip = mix(left, right, 0.5) + Point{left.y - right.y, right.x - left.x} * 1.1;
        whole.fill(polygon({left, right, tip}, 3), painted(lighter(bright(i), 0.3)));
    }
    return whole.stroke(curve({along(0), along(0.25), along(0.5), along(0.75), along(1)}), white, 3);
}

} // namespace zunto::content::kit
