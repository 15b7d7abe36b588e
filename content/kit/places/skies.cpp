/*
 * Builds the open sky, night and space scenes, and supplies the daylight backdrop and the haze
 * that the beach and town scenes also use. Each scene starts with a wash over the whole
 * background, then adds far things before near ones, as later layers cover earlier ones. Distance
 * is shown by tinting a piece towards the colour of its surroundings. Moving pieces are added
 * last, with enliven in place of put.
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

constexpr Colour zenith = Colour::rgb(0x7CCDF8);
constexpr Colour haze = Colour::rgb(0xE6F7F8);

// Strews three kinds of small dots and a few larger lights from near the top edge down to lowest.
// Nightfall passes 30, about where its far hills begin, while space passes 314 to fill the whole
// height. Call it before adding anything that should hide stars.
void stars(Panorama& scene, double lowest)
{
    const auto dot = [](double radius, Colour colour) { return Drawing{}.fill(circle({}, radius), colour); };
    scene.scatter({dot(1.6, white.withAlpha(0.6)), dot(2.4, pale(sky)), dot(1.3, white.withAlpha(0.5))}, 130, -314,
                  lowest);
    const Drawing bright = glow(18, cream.withAlpha(0.3)).fill(star({}, 8, 4, 5, 1), lighter(yellow, 0.55));
    scene.scatter({bright, sparkle(8, pale(sky)), sparkle(6, pale(pink))}, 27, -300, lowest);
}

Drawing hotAirBalloon(Colour colour)
{
    Drawing craft;
    craft.stroke(svgPath("M-14 50-9 72M14 50 9 72"), bark, 2).fill(rectangle({-12, 70, 24, 18}, 5), wood);
    const Drawing envelope =
        Drawing{}.fill(svgPath("M0-60C66-60 66 14 15 52H-15C-66 14-66-60 0-60Z"), linear(lighter(colour), colour));
    // The stripes are the same envelope narrowed to 0.62 and 0.24 of its width at full height, so
    // they meet at the crown and follow its curve. At the neck the half width goes 15, 9.3, 3.6.
    // The envelope comes after the cords and covers their upper ends.
    return craft.add(envelope).add(envelope.tinted(cream).scaled(0.62, 1)).add(envelope.scaled(0.24, 1));
}

} // namespace

// Fades a piece towards the colour that the daylight wash ends in, so it seems to sink into the
// horizon. Scenes here pass from 0.1 for a near tree to 0.5 for a far hill.
Drawing hazy(const Drawing& piece, double distance)
{
    return piece.tinted(haze, distance);
}

// Must be the first call in a scene, because the wash would cover whatever was there. It brings
// its own clouds, so buildings and hills added later stand in front of them.
void daylight(Panorama& scene)
{
    scene.wash(linear({{0, zenith}, {0.38F, lighter(zenith, 0.55)}, {0.62F, haze}}));
    scene.put(cloud(0), -235, -215, 0.85);
    scene.put(cloud(1).faded(0.7), 90, -140, 0.55);
    scene.put(cloud(2), 540, -190, 0.95);
    scene.put(cloud(1), -610, -170, 0.8);
    scene.put(cloud(2).faded(0.6), 730, -80, 0.5);
    scene.put(cloud(0).faded(0.6), -450, -272, 0.42);
}

void openSky(Panorama& scene)
{
    scene.wash(linear({{0, zenith}, {0.6F, lighter(zenith, 0.62)}, {1, Colour::rgb(0xFDEFF3)}}));
    scene.put(sun(), 300, -200, 0.85);
    scene.put(rainbow().faded(0.7), -250, 322, 1.3);
    scene.put(hazy(hotAirBalloon(pink), 0.3), -350, -110, 0.62);
    scene.put(hazy(hotAirBalloon(orange), 0.35), 590, 20, 0.75);
    scene.scatter({cloud(0).faded(0.55), cloud(1).faded(0.45), cloud(2).faded(0.55)}, 8, -270, 120, 0.55);
    scene.put(cloud(0), -590, -190, 0.95);
    scene.put(cloud(1), 385, -150, 0.75);
    scene.put(cloud(2), -110, -235, 0.7);
    // These cloud banks come after the rainbow, whose feet at y 322 they help to hide.
    scene.row(cloud(1, Colour::rgb(0xEAF1FD)), 5, 280, 1.75);
    scene.row(cloud(0), 6, 318, 1.45);
    scene.enliven(gull(), 130, -80);
    scene.enliven(gull(), -540, 30);
}

void nightfall(Panorama& scene)
{
    const Colour dusk = Colour::rgb(0x4A55A8);
    const auto moonlit = [&](const Drawing& piece) { return piece.tinted(Colour::rgb(0x2A5CA8), 0.62); };
    scene.wash(linear({{0, night}, {0.42F, Colour::rgb(0x4A47A0)}, {0.68F, Colour::rgb(0xA583CC)}}));
    stars(scene, 30);
    scene.put(moon(), 285, -190, 1.15);
    scene.put(cloud(1, lighter(dusk, 0.3)).faded(0.55), 370, -135, 0.75);
    scene.put(cloud(0, lighter(dusk, 0.3)).faded(0.4), -330, -190, 0.8);
    scene.ridge({70, 30, 56, 18, 60, 26}, Colour::rgb(0x6C69B8), dusk);
    // The pines stand between y 84 and 110 and go in before the next ridge, which covers many of
    // their feet.
    scene.scatter({pine().tinted(dusk, 0.9)}, 14, 84, 110, 0.34);
    scene.ridge({112, 92, 78, 104, 80, 96}, Colour::rgb(0x4F6BAE), Colour::rgb(0x40559A), 70);

    // The windows are added after the house has been tinted, so they keep their full yellow.
    // Tinting the finished cottage would dull them as well.
    Drawing cottage = moonlit(house());
    cottage.add(bothSides(glow(46, yellow.withAlpha(0.5))
                              .fill(rectangle(Rect::centred({}, 28, 30), 5), lighter(yellow, 0.4))
                              .moved(50, -56)));
    scene.put(cottage, 350, 122, 0.66);
    scene.put(cottage, -600, 112, 0.45);
    scene.ridge({142, 150, 129, 140, 127, 149}, Colour::rgb(0x4F8CAA), Colour::rgb(0x33588C), 190);
    scene.scatter({grassTuft(Colour::rgb(0x5596AE))}, 20, 172, 312, 0.7);
    scene.put(moonlit(tree()), -410, 176, 1.1);
    scene.put(moonlit(tree()), 660, 180, -1);
    scene.put(moonlit(bush()), 500, 182, 0.8);
    scene.put(moonlit(fence(200)), -570, 166, 0.75);
    for (const Point at : {Point{-290, 110}, {210, 170}, {540, 90}})
        scene.enliven(firefly(), at.x, at.y);
    for (const Point at : {Point{-130, -240}, {90, -150}, {-540, -210}})
        scene.enliven(twinklingStar(), at.x, at.y);
}

void space(Panorama& scene)
{
    scene.wash(linear({{0, Colour::rgb(0x191A4C)}, {0.55F, Colour::rgb(0x302A78)}, {1, Colour::rgb(0x4A2C86)}}));
    // The glow is squashed first and then turned, which gives a slanting oval. The stars come
    // later so that they shine over these clouds of light.
    scene.put(glow(330, pink.withAlpha(0.26)).scaled(1.4, 0.7).rotated(-20), -330, 130);
    scene.put(glow(320, sky.withAlpha(0.24)).scaled(1.4, 0.7).rotated(-20), 300, -130);
    scene.put(glow(260, purple.withAlpha(0.4)), 700, 170);
    stars(scene, 314);

    const auto distant = [](const Drawing& piece) { return piece.tinted(Colour::rgb(0x3A3188), 0.3); };
    scene.put(distant(planet(orange, true)), 330, -205, 0.9);
    scene.put(distant(planet(teal)), -350, -170, 0.5);
    scene.put(distant(planet(pink, true)), -650, 60, -0.6);
    scene.put(distant(planet(sky)), 610, 110, 0.36);
    // Centred at y 372, below the bottom edge, so just the upper part of this large planet rises
    // into view. The halo stays outside distant and keeps its own purple.
    scene.put(glow(95, purple.withAlpha(0.6)).add(distant(planet(purple))), -250, 372, 2.7);

    // The tail narrows from 12 units at the head to a point at 150 and fades out along the way.
    // The head sits on the origin, so turning the comet leaves it exactly at the place given
    // below.
    Drawing comet;
    comet.fill(polygon({{0, -6}, {150, 0}, {0, 6}}),
               linear(pale(sky).withAlpha(0.7), sky.withAlpha(0), {0, 0}, {1, 0}));
    scene.put(comet.fill(circle({}, 6), white).rotated(-24), -90, -215);
    for (const Point at : {Point{-200, -60}, {120, 200}, {520, -70}, {-560, -220}})
        scene.enliven(twinklingStar(), at.x, at.y);
}

} // namespace zunto::content::kit::places
