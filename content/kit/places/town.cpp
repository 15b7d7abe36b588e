/*
 * Builds a street scene and a building site on the same base: daylight first, then the shared
 * skyline, then nearer things. The ground is laid after the buildings, so that it covers their
 * feet and they seem to stand behind its edge. Street furniture and site gear are small drawings
 * with their origin at ground level, which lets the scenes place them by where they stand.
 */
#include "content/kit/buildings.h"
#include "content/kit/landscape.h"
#include "content/kit/places/places.h"
#include "content/kit/places/wildlife.h"
#include "content/kit/plants.h"
#include "content/kit/shading.h"

namespace zunto::content::kit::places {
namespace {

using namespace palette;

void skyline(Panorama& scene)
{
    // Seven heights serve fourteen towers, while the shade alternates by i % 2. As seven is odd,
    // towers 0 and 7 share the height 170 but differ in shade, which hides the repeat.
    constexpr std::array heights{170.0, 240.0, 140.0, 205.0, 120.0, 260.0, 160.0};
    for (int i = 0; i < 14; ++i) {
        const double height = heights[std::size_t(i) % heights.size()];
        Drawing tower;
        // The wall goes 20 units below the origin, so its rounded lower corners can sink behind
        // the ground.
        tower.fill(rectangle({-48, -height, 96, height + 20}, 10), Colour::rgb(i % 2 ? 0xC3DFF5 : 0xCFE7F7));
        // Window rows start 20 below the roof and stop before -20. A height of 120 gives rows at
        // -100, -68 and -36.
        for (double y = 20 - height; y < -20; y += 32)
            for (const double x : {-30, -7, 16})
                tower.fill(rectangle({x, y, 14, 16}, 3), white.withAlpha(0.5));
        scene.put(tower, wideScene * (i / 14.0 - 0.5), 110);
    }
}

Drawing trafficCone()
{
    Drawing cone;
    cone.fill(polygon({{-20, -4}, {-5, -62}, {5, -62}, {20, -4}}, 4), linear(lighter(orange), orange));
    // The corners of the white band are worked out from the cone's sloping sides: at y -25 the
    // edge is at about 14.5, at -41 about 10.5. Change them together with the cone.
    cone.fill(polygon({{-14.5, -25}, {-10.5, -41}, {10.5, -41}, {14.5, -25}}), white);
    return cone.fill(rectangle({-27, -7, 54, 8}, 4), darker(orange, 0.15));
}

Drawing barrier()
{
    const Path plank = rectangle({-80, -74, 160, 30}, 6);
    Drawing stripes;
    // Red stripes are 22 wide and repeat every 44, so red and white come out equal. They overshoot
    // the plank and are clipped to it below.
    for (double x = -90; x < 90; x += 44)
        stripes.fill(polygon({{x, -40}, {x + 22, -78}, {x + 44, -78}, {x + 22, -40}}), lighter(red, 0.2));
    Drawing whole;
    whole.stroke(svgPath("M-56 0V-70M56 0V-70M-68 0H-44M44 0H68"), grey, 7)
        .fill(plank, white)
        .add(stripes.clipped(plank));
    return whole.add(bothSides(shaded(circle({56, -83}, 9), yellow)));
}

/// Bricks laid in rows that shorten towards the top.
Drawing brickwork(int across, int rows)
{
    // Row r holds across - r bricks and is centred on the origin. With 6 across, the bottom row
    // starts at -114 and the next at -95, half a step of 38 further in, so the joints are
    // staggered.
    Drawing wall;
    for (int row = 0; row < rows; ++row)
        for (int i = 0; i < across - row; ++i)
            wall.fill(rectangle({(i - (across - row) / 2.0) * 38, -19.0 * (row + 1), 36, 17}, 3),
                      Colour::rgb((i + row) % 3 ? 0xF0997A : 0xE58468));
    return wall;
}

Drawing risingHouse()
{
    Drawing frame;
    frame.fill(rectangle({-120, -160, 240, 160}), white.withAlpha(0.35));
    frame.stroke(svgPath("M-120 0V-240M0 0V-240M120 0V-160M-130-80H130M-130-160H130M-130-235H10"), lighter(grey, 0.2),
                 11);
    frame.stroke(svgPath("M0-80 120-160M0-160 120-80M-120-160 0-235"), lighter(grey, 0.2), 3);
    // Six bricks span -114 to 112, inside the posts at -120 and 120. The ladder comes last and
    // leans in front.
    return frame.add(brickwork(6, 4))
        .stroke(svgPath("M140 0 118-150M164 0 142-150M137-24H160M132-54H156M128-84H151M123-114H147"), wood, 4);
}

} // namespace

void townRoad(Panorama& scene)
{
    daylight(scene);
    skyline(scene);
    scene.row(hazy(bush(), 0.3), 10, 116, 0.9);
    constexpr std::array walls{pink, yellow, teal, orange, purple, lime, sky};
    for (std::size_t i = 0; i < walls.size(); ++i) {
        // Adding 0.5 centres each house in one of seven equal slots, so house 3 stands at x 0.
        const double x = wideScene * ((double(i) + 0.5) / walls.size() - 0.5);
        scene.put(townHouse(lighter(walls[i], 0.55), i % 3 == 0 ? 1 : 2), x, 112, 0.92);
        if (i % 2)
            scene.put(streetLamp(), x + 110, 116, 0.8);
        else
            scene.put(hazy(tree(), 0.1), x + 110, 116, 0.46);
    }
    scene.band(110, 146, linear(Colour::rgb(0xF3E9DC), Colour::rgb(0xE9DDD0)));
    scene.row(Drawing{}.stroke(line({{4, 0}, {-4, 26}}), Colour::rgb(0xDACDC2), 2), 24, 113);
    // Each strip starts a few units above the end of the one before, 140 against 146 and 150
    // against 152, so no sky shows through a seam.
    scene.band(140, 152, Colour::rgb(0xCBC6D2));
    scene.band(150, 320, linear(Colour::rgb(0x99A2BC), Colour::rgb(0x848EAC)));
    scene.row(Drawing{}.fill(rectangle(Rect::centred({}, 76, 9), 4.5), cream), 10, 226);
    scene.band(300, 320, linear(Colour::rgb(0xE9DDD0), Colour::rgb(0xF3E9DC)));
    scene.enliven(gull(), 20, -210);
}

void buildingSite(Panorama& scene)
{
    const Colour earth = Colour::rgb(0xEBC795);
    daylight(scene);
    skyline(scene);
    scene.put(hazy(crane(), 0.15), -390, 128, 1);
    scene.put(hazy(crane(orange), 0.45), 730, 110, -0.7);
    scene.put(risingHouse(), 350, 132, 1);
    scene.put(fence(520, lighter(wood, 0.5)), -80, 134, 0.8);
    // Laid after the cranes, house and fence to cover their feet.
    scene.ridge({132, 128, 130, 124, 128, 134}, lighter(earth, 0.3), darker(earth, 0.06), 200);
    scene.put(hill(300, 90, darker(earth, 0.1)), -600, 162);
    scene.put(hill(200, 52, sand), -490, 168);
    scene.scatter({Drawing{}.fill(ellipse({}, 60, 7), darker(earth, 0.2).withAlpha(0.25))}, 9, 180, 305);
    scene.scatter({rock(darker(earth, 0.1)), rock()}, 22, 170, 314, 0.17);
    scene.put(barrier(), 590, 186, 0.9);
    scene.put(brickwork(3, 3), -340, 176, 0.9);
    for (const double x : {-670, -395, 395, 700})
        scene.put(trafficCone(), x, 296, 0.95);
    scene.enliven(gull(), 90, -200);
}

} // namespace zunto::content::kit::places
