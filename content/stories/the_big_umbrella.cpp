/*
 * Builds a picture book in which Zunto shares an umbrella with wet animals, and returns it as a
 * Pack. Small functions draw the props about their own origins, and shelter() sets up the scene
 * that the middle pages have in common. It returns the page, so callers chain more things on after
 * the umbrella and its guests. On those pages the animal that the text names stands dripping on
 * the right, outside the shelter.
 */
#include "content/kit/landscape.h"
#include "content/kit/mascot.h"
#include "content/kit/motions.h"
#include "content/kit/shading.h"
#include "content/stories/backdrops.h"
#include "content/stories/story_book.h"
#include "content/stories/weather.h"

namespace zunto::content {
namespace {

using enum kit::MascotPose;
using kit::Reaction;

// Everything in shelter() is placed from this x. It is left of the centre, which leaves room for a
// wet animal at about 235.
constexpr double umbrellaX = -130;

/// It stands on the end of its handle, 320 high and 500 wide.
Drawing umbrella()
{
    const Path canopy = svgPath("M-250-205C-230-290-110-320 0-320S230-290 250-205Q200-235 150-205Q100-235 50-205"
                                "Q0-235-50-205Q-100-235-150-205Q-200-235-250-205z");
    // The stripes overshoot the canopy, from -322 to -200 where it runs from -320 to -205, and the
    // clip below trims them to its curve and scallops. One is the mirror image of the other, by a
    // scale of -1.
    Drawing stripes;
    for (const double side : {-1, 1})
        stripes.add(
            Drawing{}.fill(svgPath("M0-322Q45-290 50-200H150Q130-300 0-322z"), palette::yellow).scaled(side, 1));
    return Drawing{}
        .stroke(svgPath("M0-332V-28a18 18 0 0 1-36 0"), palette::brown, 10)
        .add(kit::shaded(canopy, palette::red))
        .add(stripes.clipped(canopy));
}

Art zunto(kit::MascotPose pose, double scale = 0.6)
{
    ClipBuilder clip;
    clip.place(kit::mascot(pose)).scaled(scale);
    return clip;
}

// Centred on the origin and a fifth as high as it is wide: a width of 200 gives 200 by 40.
Drawing puddle(double width)
{
    return Drawing{}
        .fill(ellipse({}, width / 2, width / 10), linear(palette::pale(palette::sky), palette::sky))
        .stroke(ellipse({}, width / 3, width / 17), palette::white.withAlpha(0.7), 3);
}

/// Drops fly off whoever it is.
Drawing dripping(Drawing body)
{
    const Rect box = body.bounds();
    // The first move and the turn set a drop on a circle about the feet, and the last move lifts
    // that circle by 0.42 of the height. For a body 170 high, the drop at 20 degrees lands 42 to
    // the side and 186 up. The origin has to be at the feet for this.
    for (const double angle : {-55, -20, 20, 55})
        body.add(picture("drop", 30)
                     .rotated(180)
                     .moved(0, -box.height * 0.72)
                     .rotated(angle, {0, 0})
                     .moved(0, -box.height * 0.42));
    return body;
}

Drawing rainCloud()
{
    return kit::cloud(1, Colour::rgb(0x8494B5));
}

/// Zunto under his umbrella in the rain, with so many of his guests.
Page& shelter(StoryBook& book, std::string text, int guests)
{
    Page& page = book.page(std::move(text), rainyMeadow());
    // The second copy of the meadow, cut to x -375 to 115, covers the rain under the canopy, so it
    // has to follow rain().
    page.prop(rain()).prop(rainyMeadow().clipped(rectangle({umbrellaX - 245, 40, 490, 280}))); // It is dry here.
    page.thing(umbrella(), {umbrellaX, 288}, "rain");
    if (guests > 0)
        page.actor(standing("cat", 125), {umbrellaX + 200, 268}, "cat");
    if (guests > 1)
        page.actor(standing("pig", 150, Facing::Right), {umbrellaX - 125, 290}, "pig");
    page.actor(zunto(Wave), {umbrellaX + 60, 296}, "hello");
    return page;
}

} // namespace

Pack theBigUmbrella()
{
    StoryBook book{{.name = "TheBigUmbrella",
                    .title = "The Big Umbrella",
                    .level = Level::PreK,
                    .scenery = kit::Scenery::Garden,
                    .trim = palette::blue,
                    .ground = palette::green,
                    .trinket = standing("tulip", 70),
                    .tune = "sunny",
                    .heroes = umbrella().scaled(0.8, 1).add(kit::mascot(Wave).still().scaled(0.62).moved(50, 0))}};

    book.page("Drip, drop! Here is the rain.", rainyMeadow())
        .prop(rain())
        .floater(rainCloud(), {-220, -12}, "rain")
        .floater(rainCloud().scaled(0.85), {230, -18}, "drip")
        .thing(puddle(200), {220, 280}, "splash", Reaction::Swell)
        .actor(zunto(Think, 0.8), {0, 292}, "uh-oh");

    shelter(book, "Zunto has a big umbrella.", 0).thing(puddle(200), {230, 280}, "splash", Reaction::Swell);

    // The guest count trails the story by one: Cat is outside here, and under the umbrella on the
    // next page, where it is 1.
    shelter(book, "Cat is wet. Come in, Cat!", 0)
        .prop(puddle(230), {235, 286})
        .actor(dripping(standing("cat", 170)), {235, 286}, "cat");

    shelter(book, "Pig is wet. Come in, Pig!", 1)
        .prop(puddle(230), {235, 286})
        .actor(dripping(standing("pig", 180)), {235, 286}, "pig");

    shelter(book, "Duck is wet. Come in, Duck!", 2)
        .prop(puddle(200), {245, 286})
        .actor(dripping(standing("duck", 150)), {245, 286}, "duck");

    shelter(book, "\"No, thanks!\" Duck likes rain.", 2)
        .thing(puddle(220), {245, 286}, "splash", Reaction::Swell)
        .thing(kit::bouncing(dripping(standing("duck", 150, Facing::Right))), {245, 286}, "duck")
        .floater(picture("heart", 56), {350, 50}, "twinkle");

    // The puddle is flattened from 140 high to 84, so it reaches from y 230 to 314 and all four
    // friends have their feet in it.
    book.page("Splash! We all like it, too.", kit::Scenery::Meadow)
        .thing(kit::rainbow().scaled(0.95), {0, 185}, "magic", Reaction::Swell)
        .prop(puddle(700).scaled(1, 0.6), {0, 272})
        .thing(kit::bouncing(dripping(standing("cat", 140, Facing::Right)), 26, 22), {-245, 280}, "cat")
        .actor(zunto(Cheer), {-70, 288}, "yay")
        .thing(kit::bouncing(dripping(standing("pig", 150)), 22, 26), {105, 290}, "pig")
        .thing(kit::bouncing(dripping(standing("duck", 120)), 34, 18), {260, 280}, "duck");
    return book.bound();
}

} // namespace zunto::content
