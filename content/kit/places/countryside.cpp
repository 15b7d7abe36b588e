/*
 * Paints six places out of doors onto a `Panorama`. Each painter works from the sky forward, as a
 * later piece covers an earlier one: far land in pale colours, then the near ground, then what
 * stands on it. The order of the calls is therefore part of the picture, and moving one changes
 * what hides what. Helpers above the painters draw single pieces standing on their origin or lay
 * whole layers, such as the lawn and the canopy. Moving creatures go in through `enliven` and stay
 * out of the still picture.
 */
#include "content/kit/buildings.h"
#include "content/kit/face.h"
#include "content/kit/landscape.h"
#include "content/kit/places/places.h"
#include "content/kit/places/wildlife.h"
#include "content/kit/plants.h"
#include "content/kit/shading.h"

namespace zunto::content::kit::places {
namespace {

using namespace palette;

// The greens grow stronger from the far land to the near, which gives the scene its depth.
constexpr Colour farGreen = Colour::rgb(0xB4E3CB);
constexpr Colour midGreen = Colour::rgb(0xB5E393);
constexpr Colour grass = Colour::rgb(0x94D672);
constexpr Colour sunlitGrass = Colour::rgb(0xC8EC86);

Drawing smilingSun()
{
    return sun().add(stillFace(Mood::Sleepy).scaled(0.72).moved(0, 2).faded(0.7));
}

/// The near ground, with tufts and daisies.
void lawn(Panorama& scene, Colour crest = sunlitGrass, Colour foot = grass)
{
    // This ridge runs 6 to 8 units above the next one, so a light rim shows along the top of the
    // lawn.
    scene.ridge({136, 144, 122, 134, 120, 142}, lighter(crest, 0.35), crest);
    scene.ridge({142, 150, 129, 140, 127, 149}, crest, foot, 190);
    scene.scatter({Drawing{}.fill(ellipse({}, 70, 8), crest.withAlpha(0.4))}, 10, 180, 305);
    scene.scatter({grassTuft(darker(foot, 0.04))}, 20, 172, 312, 0.7);
}

void daisies(Panorama& scene)
{
    // Five petals, 72 degrees apart. The middle goes on after them to cover where they meet, and
    // the whole is flattened a little.
    Drawing daisy;
    for (int i = 0; i < 5; ++i)
        daisy.fill(circle(polar({}, 4.5, i * 72), 3.2), white);
    scene.scatter({daisy.fill(circle({}, 2.6), yellow).scaled(1, 0.8)}, 22, 170, 310);
}

Drawing posy(Colour first, Colour second)
{
    // The second flower and the tulip lean outwards behind the first one. The tuft comes last, to
    // hide the feet of the stems.
    Drawing bunch = flower(second).scaled(0.72).rotated(-12).moved(-26, -2);
    bunch.add(tulip(lighter(red, 0.2)).scaled(0.75).rotated(12).moved(28, 0));
    return bunch.add(flower(first)).add(grassTuft().moved(0, 3));
}

Drawing hayBale()
{
    const Colour straw = lighter(yellow, 0.35);
    Drawing bale = groundShadow(120).fill(rectangle({-30, -64, 80, 64}, 26), linear(straw, darker(straw, 0.16)));
    // The round end is as high as the bale, from -64 to 0, and sticks out to the left of it. The
    // spiral is drawn on top.
    bale.fill(circle({-18, -32}, 32), lighter(straw, 0.3));
    return bale.stroke(svgPath("M-18-32a5 5 0 0 1 9 2a11 11 0 0 1-21 0a16 16 0 0 1 31-4a22 22 0 0 1-40 14"),
                       darker(straw, 0.16), 2.5);
}

Drawing sunflower()
{
    Drawing plant;
    plant.stroke(svgPath("M0 0Q-6-70 0-140"), leafGreen, 7);
    // The petals turn with their place on the ring, so they point outwards, from 12 to 40 units
    // off the centre. The disc of radius 18 then covers their inner ends.
    plant.add(leaf().scaled(0.5).rotated(58).moved(-2, -44)).add(leaf().scaled(0.45).rotated(-58).moved(-3, -70));
    for (int i = 0; i < 12; ++i)
        plant.fill(ellipse(polar({0, -146}, 26, i * 30), 14, 7.5, i * 30), lighter(yellow, i % 2 ? 0.1 : 0.3));
    return plant.add(shaded(circle({0, -146}, 18), bark));
}

/// A trunk that runs up out of the scene.
Drawing tallTrunk(Colour colour)
{
    Drawing trunk;
    // It reaches 560 up. Standing at 186, as in the forest, it ends at -374. The colours run
    // across the trunk, light on the left and dark on the right, to make it round.
    trunk.fill(svgPath("M-52 4Q-28-14-26-90L-22-300Q-84-370-100-500H-82Q-66-400-20-352V-560H22V-300Q70-360 78-500H96"
                       "Q92-350 25-250L28-90Q30-14 56 4Q0 14-52 4Z"),
               linear(lighter(colour, 0.12), darker(colour, 0.1), {0.35, 0}, {0.65, 0}));
    return trunk.stroke(svgPath("M-8-40Q-12-80-8-120M10-150Q6-190 10-220M-8-250V-290"), darker(colour, 0.16), 3);
}

void canopy(Panorama& scene, Colour leaves)
{
    // Keeps the part of a tree from 310 to 182 above its foot and turns it upside down, so that it
    // hangs from 8 above its origin to 120 below.
    const auto bough = [](Colour colour) {
        return tree(colour).clipped(rectangle({-140, -310, 280, 128})).scaled(1, -1).moved(0, -190);
    };
    // The darker boughs reach down to -198 and the lighter ones to -236, so the dark row shows
    // below the light one, which must be painted second.
    scene.row(bough(darker(leaves, 0.06)), 7, -336, 1.15);
    scene.row(bough(leaves), 10, -356, 1);
}

void sunbeams(Panorama& scene)
{
    // Slants to the right and widens from 50 to 160 on its way down, while it fades to nothing.
    const Drawing beam = Drawing{}.fill(polygon({{0, 0}, {50, 0}, {290, 520}, {130, 520}}),
                                        linear(cream.withAlpha(0.42), cream.withAlpha(0)));
    for (const double x : {-640, -260, -110, 330})
        scene.put(beam, x, -320);
}

Drawing snowman()
{
    const auto ball = [](Point centre, double radius) {
        return Drawing{}.fill(circle(centre, radius), radial(white, lighter(blue, 0.76), {0.35, 0.3}, 0.8));
    };
    // Only the shadow is faded, as the arms are added after that call. They come before the balls,
    // which cover their inner ends.
    Drawing man =
        groundShadow(130).faded(0.5).stroke(svgPath("M-30-66-68-92M-56-84-58-100M30-66 68-92M56-84 58-100"), bark, 4);
    // The body ends at -88 and the head begins at -77, so they overlap by 11. The scarf hides the
    // joint.
    man.add(ball({0, -42}, 46)).add(ball({0, -110}, 33)).add(stillFace(Mood::Sleepy).scaled(0.5).moved(0, -108));
    man.fill(polygon({{-1, -112}, {20, -106}, {-1, -103}}, 2), orange)
        .stroke(svgPath("M-25-83Q0-72 25-83M16-78 22-54"), lighter(red, 0.2), 11);
    man.fill(svgPath("M-28-128Q-24-160 0-160Q24-160 28-128Q0-138-28-128Z"), teal).fill(circle({0, -163}, 8), white);
    return man.fill(circle({0, -52}, 3.5), grey).fill(circle({0, -34}, 3.5), grey);
}

} // namespace

void meadow(Panorama& scene)
{
    daylight(scene);
    scene.put(smilingSun(), 290, -205, 0.9);
    scene.put(hazy(mountain(520, 190, lighter(blue, 0.45)), 0.3), -190, 90);
    scene.put(hazy(mountain(420, 135, lighter(blue, 0.45)), 0.4), 50, 90);
    scene.put(hazy(mountain(500, 170, lighter(blue, 0.45)), 0.35), 620, 80);
    scene.ridge({62, 20, 44, 8, 50, 0, 30, 58}, farGreen, lighter(farGreen));
    // The remainder varies the height of the feet: 150 gives 44, 188 gives 36 and 226 gives 40. It
    // keeps the sign of x, so -560 gives 52.
    for (const double x : {150, 188, 226, -560, -522, 560})
        scene.put(hazy(pine(), 0.5), x, 44 - int(x) % 3 * 4, 0.24);
    scene.ridge({104, 84, 56, 92, 66, 50, 84}, lighter(midGreen, 0.25), midGreen, 80);
    scene.put(hazy(house(), 0.2), 330, 86, 0.4);
    scene.put(hazy(tree(), 0.25), 400, 84, 0.33);
    scene.put(hazy(tree(lime), 0.25), -215, 104, 0.3);
    lawn(scene);
    daisies(scene);
    scene.put(fence(200), 520, 156, 0.8);
    scene.put(fruitTree(lighter(red, 0.15)), -410, 172, 1.12);
    scene.put(tree(lighter(lime, 0.05)), 640, 176, -1.05);
    scene.put(bush(leafGreen, pink), -520, 186, 0.85);
    scene.put(bush(), 425, 168, 0.62);
    scene.put(mushroom(), -340, 192, 0.62);
    scene.put(rock(), -690, 230, 0.7);
    // The side of the scene chooses the colours of the posy.
    for (const double x : {-640, -372, 380, 610})
        scene.put(x < 0 ? posy(white, purple) : posy(pink, yellow), x, 314, 0.95);
    scene.enliven(butterfly(pink), -250, 70);
    scene.enliven(butterfly(orange), 520, 30);
}

void farm(Panorama& scene)
{
    daylight(scene);
    scene.put(smilingSun(), -40, -222, 0.75);
    scene.ridge({30, 0, 36, 12, 40, 4}, farGreen, lighter(farGreen));
    scene.put(hazy(windmill(), 0.2), 300, 44, 0.66);
    scene.ridge({66, 44, 38, 70, 48, 78}, lighter(yellow, 0.62), lighter(yellow, 0.42), 80);
    // The bales stand between 80 and 96. The green ridge that follows has its skyline at about
    // that height and hides the feet of the lower ones, so it has to come after.
    scene.scatter({hazy(hayBale(), 0.2)}, 9, 80, 96, 0.3);
    scene.ridge({108, 112, 92, 100, 84, 90}, lighter(midGreen, 0.2), midGreen, 60);
    scene.put(hazy(tree(), 0.15), -500, 122, 0.7);
    scene.put(hazy(house(cream, lighter(blue)), 0.1), 590, 120, 0.72);
    lawn(scene);
    scene.put(barn(), -300, 152, 1);
    scene.put(fence(620, lighter(wood, 0.45)), 370, 158, 0.72);
    scene.put(fence(300, lighter(wood, 0.45)), -590, 156, 0.72);
    scene.put(fruitTree(orange), 735, 178, 1);
    scene.put(hayBale(), 390, 196, 0.9);
    scene.put(hayBale(), -470, 190, -0.7);
    daisies(scene);
    // The feet come to 330, 320 and 330, as -610 leaves a remainder of -10 and the other two leave
    // 0.
    for (const double x : {-660, -610, 560})
        scene.put(sunflower(), x, 330 + int(x) % 20, 0.85);
    scene.enliven(gull(), 130, -110);
}

void garden(Panorama& scene)
{
    daylight(scene);
    scene.put(hazy(rainbow(), 0.25).faded(0.75), 60, 90, 1.15);
    scene.put(hazy(house(pale(yellow), lighter(red)), 0.15), -590, 104, 1.3);
    scene.row(hazy(bush(), 0.38), 8, 112, 1.4);
    // No ridge lies behind this garden. The band fills the ground between the hedge, whose feet
    // are at 112, and the lawn; without it the sky would show through the fence.
    scene.band(100, 160, pale(green));
    scene.row(fence(244), 5, 146, 1.21);
    lawn(scene);
    scene.put(fruitTree(white, lighter(pink, 0.42)), 440, 176, 1.15);
    // The middle one of the three on the left is the tallest.
    for (const double x : {-400, -345, -290, 690})
        scene.put(sunflower(), x, 170, x == -345 ? 1.05 : 0.85);
    for (const double x : {-500, -170, 250, 590})
        scene.put(bush(leafGreen, x < 0 ? white : pink), x, 170, 0.62);
    daisies(scene);
    // A remainder of 0 chooses pink and yellow, as for -720, -560 and 540. The others leave 10 or
    // -10 and become purple and white.
    for (const double x : {-720, -560, -390, 390, 540, 690})
        scene.put(int(x) % 20 ? posy(purple, white) : posy(pink, yellow), x, 318, 1.05);
    scene.enliven(butterfly(purple), -220, 10);
    scene.enliven(butterfly(orange), 290, 60);
}

void forest(Panorama& scene)
{
    scene.wash(linear({{0, Colour::rgb(0xAEE4D2)}, {0.6F, Colour::rgb(0xF1F9D2)}}));
    // Narrowed to about half but kept at full height, so that the distant trunks look slender.
    scene.row(tallTrunk(Colour::rgb(0xBFE3CA)).scaled(0.55, 1), 9, 110, 0.85);
    scene.ridge({70, 52, 80, 48, 76}, farGreen, lighter(farGreen));
    scene.scatter({hazy(pine(), 0.5), hazy(pine(leafGreen), 0.45)}, 15, 90, 122, 0.72);
    scene.row(hazy(bush(), 0.3), 9, 146, 0.95);
    lawn(scene, Colour::rgb(0xB9E388), Colour::rgb(0x7FC778));
    // The beams fall on the ground and the distant trees. The near trunks are painted after them
    // and stand in front of the light.
    sunbeams(scene);
    for (const double x : {-690, -405, 415, 640})
        scene.put(tallTrunk(lighter(bark, 0.12)), x, 186, x < 0 ? 1 : -1);
    // Follows the trunks, to cover their upper ends with leaves.
    canopy(scene, leafGreen);
    for (const double x : {-480, 500, 730})
        scene.put(fern(), x, 204, 0.7);
    scene.put(mushroom(), -335, 208, 0.95);
    scene.put(mushroom(orange), -300, 214, 0.6);
    scene.put(mushroom(), 350, 210, 0.7);
    scene.put(rock(), 570, 290, 0.9);
    scene.put(bush(darker(leafGreen, 0.15), pink), -590, 326, 1.1);
    scene.enliven(butterfly(yellow), 260, 20);
}

void jungle(Panorama& scene)
{
    const Colour deep = Colour::rgb(0x4DBB86);
    scene.wash(linear({{0, Colour::rgb(0x93DDCB)}, {0.62F, Colour::rgb(0xEEF9C4)}}));
    scene.put(hazy(hill(620, 230, deep), 0.62), -130, 110);
    scene.put(hazy(hill(560, 170, deep), 0.55), 300, 110);
    // The tint hides most of the palms' own colours, which makes them look far away. Plain and
    // mirrored ones take turns.
    scene.scatter({palm().tinted(Colour::rgb(0xA5DFBC), 0.85), palm().mirrored().tinted(farGreen, 0.85)}, 9, 110, 140,
                  0.75);
    scene.row(hazy(fern(deep), 0.35), 13, 152, 0.85);
    lawn(scene, Colour::rgb(0xB4E283), Colour::rgb(0x72C57C));
    sunbeams(scene);
    for (const double x : {-700, -450, 460, 660})
        scene.put(palm(), x, 190, x < 0 ? 1.2 : -1.15);

    Drawing vine;
    // The curve sags to 97.5 in the middle. The leaves follow it with a parabola: 97 for i = 0,
    // 92.4 for 1 and 55.6 for 3. Odd and even ones lean to opposite sides, on either side of 0.
    vine.stroke(svgPath("M-190 0C-130 130 130 130 190 0"), deep, 5);
    for (int i = -3; i <= 3; ++i)
        vine.add(leaf(deep).scaled(0.32).rotated(180 + (i % 2 ? 28 : -28)).moved(i * 44, 97 - i * i * 4.6));
    // The ends of the vines are at the top, where the canopy painted next covers them.
    scene.row(vine, 4, -320);
    canopy(scene, deep);
    for (const double x : {-640, -420, 430, 690})
        scene.put(fern(deep), x, 336, 1.25);
    for (const double x : {-530, -345, 350, 560})
        scene.put(flower(x < 0 ? pink : orange), x, 328, 1.1);
    scene.enliven(butterfly(blue), -230, -20);
}

void snow(Panorama& scene)
{
    const Colour shade = Colour::rgb(0xCFE3FA);
    scene.wash(linear({{0, Colour::rgb(0x93C6F5)}, {0.62F, Colour::rgb(0xF3E9FB)}}));
    scene.put(cloud(1).faded(0.8), -240, -220, 0.8);
    scene.put(cloud(0).faded(0.8), 480, -200, 0.9);
    // The first pair names its type, with doubles, and the bare ones after it take the same. Each
    // mountain is 2.5 times as wide as it is high, so 200 gives 500.
    for (const auto& [x, height] : {std::pair{-620.0, 200.0}, {-260, 250}, {20, 170}, {330, 230}, {640, 160}})
        scene.put(mountain(height * 2.5, height, Colour::rgb(0xB2C4F0)), x, 100);
    scene.ridge({86, 58, 80, 52, 74}, white, shade, 90);
    scene.scatter({hazy(pine(teal, true), 0.45)}, 13, 92, 116, 0.3);
    scene.put(house(lighter(wood, 0.2), white), 560, 138, 0.75);
    scene.ridge({140, 148, 124, 136, 122, 146}, white, shade, 260);
    scene.scatter({Drawing{}.stroke(svgPath("M-40 0Q0-12 40 0"), shade, 4)}, 12, 180, 305);
    for (const auto& [x, size] : {std::pair{-490.0, 0.8}, {-400, 1.15}, {-690, 1.05}, {710, 1.1}})
        scene.put(pine(Colour::rgb(0x5DB9A0), true), x, 182, size);
    scene.put(snowman(), 365, 196, 0.95);
    // Painted after the land and the snowman, so that these flakes also fall in front of them.
    scene.scatter({Drawing{}.fill(circle({}, 4), white.withAlpha(0.85))}, 60, -310, 120);
    // The remainder spreads the starting heights: -560 gives -230, -60 gives -290 and 190 gives
    // -180.
    for (const double x : {-560, -290, -60, 190, 470})
        scene.enliven(fallingFlake(), x, -230 + int(x) % 70);
}

} // namespace zunto::content::kit::places
