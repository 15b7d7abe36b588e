/*
 * Builds two wide seaside scenes, one under water and one on the shore, by adding layers to the
 * Panorama passed in. Layers go in from back to front, as a later one covers an earlier one, so
 * the order of calls is part of the picture. Small builders return drawings around their own
 * origin, and the scenes choose place and size. Both scenes lay their sand first and then call the
 * shared strewSand, whose fixed positions rely on that sand.
 */
#include "content/kit/landscape.h"
#include "content/kit/places/places.h"
#include "content/kit/places/wildlife.h"
#include "content/kit/plants.h"
#include "content/kit/shading.h"

namespace zunto::content::kit::places {
namespace {

using namespace palette;

Drawing starfish(Colour colour)
{
    Drawing body;
    body.fill(star({}, 26, 11, 5, 7), radial(lighter(colour, 0.4), colour));
    // Five dots 72 degrees apart match the five arms: -90, -18, 54, 126 and 198.
    for (int i = 0; i < 5; ++i)
        body.fill(circle(polar({}, 11, i * 72 - 90), 1.8), white);
    // Squashing after the turn flattens the star along the scene's vertical, so it seems to lie on
    // the sand. The other order would flatten it along its own axis.
    return body.rotated(14).scaled(1, 0.75);
}

Drawing shell(Colour colour)
{
    Drawing fan;
    fan.fill(svgPath("M-6 0-21-16Q-24-28-13-29Q-8-38 0-33Q8-38 13-29Q24-28 21-16L6 0Z"),
             linear(lighter(colour, 0.5), colour));
    return fan.stroke(svgPath("M-3-4-12-26M0-4V-30M3-4 12-26"), darker(colour, 0.15), 1.5);
}

void strewSand(Panorama& scene)
{
    // Ripples start at y 185 and grains at 170. The lowest sand ridge point in either scene is
    // 150, so the scatter keeps below the water's edge.
    const Colour grain = darker(sand, 0.14);
    scene.scatter({Drawing{}.stroke(svgPath("M-36 0q12-7 24 0t24 0t24 0"), grain.withAlpha(0.55), 3)}, 11, 185, 305);
    scene.scatter({Drawing{}.fill(ellipse({}, 4, 2.6), grain), Drawing{}.fill(ellipse({}, 3, 2), cream)}, 50, 170, 315);
    scene.put(starfish(lighter(orange, 0.15)), 330, 280);
    scene.put(shell(lighter(pink)), -300, 296, 0.9);
    scene.put(shell(lighter(purple, 0.4)), 560, 262, 0.75);
    scene.put(starfish(lighter(pink, 0.15)), -600, 286, 0.85);
}

Drawing shoal(Colour colour)
{
    const Drawing fish = Drawing{}.fill(svgPath("M16 0Q2-13-12-2L-21-8V8L-12 2Q2 13 16 0Z"), colour);
    Drawing all;
    // The first fish leads and the others trail to its left, up to 118 behind. Just the first
    // entry names Point; the rest take their type from it.
    for (const Point at : {Point{0, 0}, {-42, -20}, {-50, 18}, {-92, -2}, {-118, 28}})
        all.add(fish.moved(at));
    return all;
}

Drawing sailingBoat()
{
    Drawing boat;
    boat.fill(svgPath("M2-20V-104Q40-66 46-20Z"), white).fill(svgPath("M-5-20V-86Q-30-56-40-20Z"), pale(yellow));
    return boat.fill(svgPath("M-48-14H52Q44 6 28 6H-26Q-42 6-48-14Z"), lighter(red, 0.25));
}

Drawing parasol()
{
    const Drawing dome = Drawing{}.fill(svgPath("M-100-150C-90-226 90-226 100-150Q0-164-100-150Z"),
                                        linear(lighter(red, 0.4), lighter(red, 0.15)));
    Drawing whole;
    whole.stroke(line({{}, {0, -212}}), cream, 7).add(dome);
    whole.fill(svgPath("M0-207Q-52-200-60-155Q0-160 60-155Q52-200 0-207Z"), white);
    whole.fill(svgPath("M0-207Q-18-196-21-157H21Q18-196 0-207Z"), lighter(red, 0.25));
    // The tilt turns the parasol about the foot of its pole at the origin, while the shadow stays
    // level because it is not part of the turned drawing.
    return groundShadow(220).faded(0.6).add(whole.rotated(-10));
}

Drawing sandcastle()
{
    const Colour damp = darker(sand, 0.1);
    const Drawing tower = Drawing{}.fill(svgPath("M-22 0-18-62H-9V-54H-4V-62H4V-54H9V-62H18L22 0Z"),
                                         linear(sand, darker(damp, 0.1), {0, 0}, {1, 0}), damp, 2);
    // The pole goes in before the middle tower. That tower is 62 * 1.35 = 83.7 high, so it hides
    // the pole's foot at -80.
    Drawing castle = groundShadow(150).stroke(line({{0, -80}, {0, -116}}), bark, 2.5);
    castle.fill(polygon({{1, -116}, {24, -108}, {1, -100}}), teal)
        .add(bothSides(tower.moved(38, 0)))
        .add(tower.scaled(1.35));
    return castle.fill(svgPath("M-10 0V-18A10 10 0 0 1 10-18V0Z"), darker(damp, 0.3));
}

} // namespace

void seaBed(Panorama& scene)
{
    const Colour deep = Colour::rgb(0x48AEE0);
    scene.wash(linear({{0, Colour::rgb(0x9CEBF0)}, {0.35F, Colour::rgb(0x62CDEE)}, {0.75F, deep}}));
    scene.row(Drawing{}.fill(ellipse({}, 130, 26), white.withAlpha(0.22)), 8, -318);
    // Each shaft widens from 60 to 150 and fades out over 470 units. Hung at -320, it ends at y
    // 150, where the sand begins.
    for (const double x : {-720, -470, -250, -40, 210, 470})
        scene.put(Drawing{}.fill(polygon({{0, 0}, {60, 0}, {230, 470}, {80, 470}}),
                                 linear(white.withAlpha(0.26), white.withAlpha(0))),
                  x, -320);
    scene.put(shoal(white.withAlpha(0.3)), 300, -130, 0.8);
    scene.put(shoal(white.withAlpha(0.25)), -560, -70, -0.7);
    scene.ridge({90, 60, 96, 10, 70, 30, -4, 84, 56}, darker(deep, 0.05), deep);
    // These go in before the next ridge, so that it can cover their feet.
    scene.scatter({seaweed().tinted(darker(deep, 0.09)), coral().tinted(darker(deep, 0.08))}, 14, 100, 135, 0.7);
    scene.ridge({122, 108, 124, 96, 116}, Colour::rgb(0x8FD3DC), Colour::rgb(0x79C4D8), 50);
    scene.ridge({144, 150, 130, 142, 128, 149}, lighter(sand, 0.2), Colour::rgb(0xEFD29C), 190);
    strewSand(scene);
    for (const auto& [x, size] : {std::pair{-410.0, 1.35}, {-700, 1.1}, {430, -1.2}, {640, 1.45}})
        scene.put(seaweed(x < 0 ? Colour::rgb(0x4CCB9A) : Colour::rgb(0x79D07A)), x, 190, size);
    scene.put(coral(), -520, 186, 1.1);
    scene.put(coral(lighter(orange, 0.2)), 530, 184, 0.95);
    scene.put(coral(lighter(purple, 0.2)), 350, 176, -0.62);
    scene.put(coral(lighter(yellow, 0.1)), -325, 180, 0.5);
    // Each rock stands 30 to 50 units beside one of the seaweeds and a little lower, so it has to
    // be put after them to look nearer.
    for (const double x : {-450, -660, 400, 690})
        scene.put(rock(Colour::rgb(0xA9A8DC)), x, 204, x < 0 ? 1.05 : 0.85);
    for (const double x : {-340, 365, -600, 580})
        scene.enliven(risingBubbles(), x, 50);
}

void beach(Panorama& scene)
{
    daylight(scene);
    scene.put(sun(), 280, -205, 0.9);
    // The island's foot at y 12 is hidden by the sea band that starts at 8, so the band must
    // follow it.
    scene.put(hazy(hill(330, 52, green), 0.5), -160, 12);
    scene.put(hazy(palm(), 0.45), -160, -34, 0.17);
    scene.band(8, 170, linear(Colour::rgb(0x62C6EE), Colour::rgb(0x9FEDE4)));
    scene.scatter({Drawing{}.stroke(svgPath("M-22 0q11 7 22 0q11 7 22 0"), white.withAlpha(0.6), 3)}, 20, 22, 100);
    scene.put(sailingBoat(), 190, 34, 0.62);
    // Foam, wet sand and dry sand each begin a little lower than the layer before, which leaves a
    // strip of that layer in view. The ridges have 10, 8 and 6 points, so their waves do not line
    // up and the strips vary in width.
    scene.ridge({118, 128, 114, 126, 112, 130, 116, 126, 112, 128}, white, white);
    scene.ridge({130, 136, 126, 138, 124, 138, 128, 134}, darker(sand, 0.08), darker(sand, 0.08));
    scene.ridge({144, 150, 138, 146, 136, 149}, lighter(sand, 0.35), sand, 170);
    strewSand(scene);
    scene.put(palm(), -440, 200, 1.2);
    scene.put(palm(), -660, 186, -0.9);
    scene.put(parasol(), 450, 212, 0.95);
    scene.put(sandcastle(), 640, 226, 0.95);
    scene.put(rock(), -490, 214, 0.7);
    scene.enliven(gull(), 30, -190);
    scene.enliven(gull(), 430, -90);
}

} // namespace zunto::content::kit::places
