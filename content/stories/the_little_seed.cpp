/*
 * Builds the story of a seed that grows into a huge carrot, which takes three animals to pull out,
 * and returns it as a Pack. The pages place their things in layers, earlier ones behind later
 * ones, so soil follows whatever grows from it and hides its foot. tug() makes the three pulling
 * pages, which differ by how many of the team are on the rope.
 */
#include "content/kit/buildings.h"
#include "content/kit/effects.h"
#include "content/kit/face.h"
#include "content/kit/landscape.h"
#include "content/kit/motions.h"
#include "content/kit/plants.h"
#include "content/kit/shading.h"
#include "content/stories/backdrops.h"
#include "content/stories/story_book.h"
#include "content/stories/weather.h"

namespace zunto::content {
namespace {

using enum kit::Scenery;
using kit::Reaction;

// The carrot's spot on the tug pages, and its empty hole on the page after them. The earlier pages
// plant at `middle` instead.
constexpr Point bed{-260, 280};

Drawing soil()
{
    Drawing heap = kit::shaded(svgPath("M-115 14Q-70-30 0-30T115 14Q0 34-115 14z"), palette::brown);
    for (const Point crumb : {Point{-55, 0}, {-10, 10}, {35, -6}, {68, 9}})
        heap.fill(ellipse(crumb, 7, 4), palette::darker(palette::brown));
    return heap;
}

Drawing seed()
{
    return kit::glossy(svgPath("M0-27C12-12 17 0 15 10A15 14 0 0 1-15 10C-17 0-12-12 0-27z"), palette::brown)
        .stroke(svgPath("M-5-6Q-8 6-5 16M5-6Q8 6 5 16"), palette::wood, 2.5)
        .rotated(20);
}

Drawing greens(double scale)
{
    Drawing tuft;
    // The green outer pair, at 34 degrees, goes first so that the lime inner pair, at 13, lies
    // over it.
    for (const double angle : {-34, 34, -13, 13})
        tuft.add(kit::leaf(std::abs(angle) > 20 ? palette::green : palette::lime).scaled(0.55, 1).rotated(angle));
    return tuft.scaled(scale);
}

/// It hangs from the origin, 300 long, with its leaves above.
Drawing carrot()
{
    return greens(1.5)
        .add(kit::shaded(svgPath("M-62 30C-66-22 66-22 62 30C56 130 22 300 0 300S-56 130-62 30z"), palette::orange))
        .stroke(svgPath("M-52 70h34M50 115H18M-38 165h28M30 210H10"), palette::darker(palette::orange, 0.3), 6);
}

Drawing rabbit(Facing facing = Facing::Left)
{
    return standing("rabbit", 175, facing);
}

/// A tug of war with so many helpers on a rope round the leaves.
Page& tug(StoryBook& book, std::string text, int pullers)
{
    // They stand in the order in which they join, so `pullers` takes the first so many. It must be
    // 1 to 3, as it also picks the last puller by index.
    const struct {
        const char* animal;
        double size;
        Point feet;
        const char* effect;
    } team[]{
        {"rabbit", 175, {-40, 290}, "stretch"}, {"goat", 200, {150, 290}, "goat"}, {"mouse", 105, {290, 286}, "mouse"}};
    // The rope ends 55 above the feet of the last puller: with two, Goat's {150, 290} gives {150,
    // 235}.
    const Point end = team[pullers - 1].feet + Point{0, -55};
    // The first two points lie at the carrot's crown, which shows about 68 above the bed once it
    // is clipped, moved and scaled.
    const Path rope = curve({bed + Point{-22, -68}, bed + Point{20, -64}, {-100, 222}, end});

    Page& page = book.page(std::move(text), vegetablePatch());
    // The clip keeps the carrot down to y 50, and the move then puts that cut at 0, level with the
    // bed, where the soil covers it. The other 250 of the root stays out of sight.
    page.thing(kit::wobbling(carrot().clipped(rectangle({-200, -200, 400, 250})).moved(0, -50).scaled(1.15), 4, 20),
               bed, "creak");
    // The same rope twice, 11 wide and then 7, leaves a brown edge of 2 on either side.
    page.prop(soil(), bed).prop(Drawing{}.stroke(rope, palette::brown, 11).stroke(rope, palette::wood, 7));
    for (int i = 0; i < pullers; ++i)
        page.actor(kit::wobbling(standing(team[i].animal, team[i].size).rotated(5), 4, 20), team[i].feet,
                   team[i].effect);
    return page;
}

Drawing soup(double width)
{
    // Drawn 200 wide and resized at the end, so a width of 250 scales bowl and steam by 1.25.
    return kit::shaded(svgPath("M-100-70H100Q96-6 40 0H-40Q-96-6-100-70z"), palette::blue)
        .fill(ellipse({0, -70}, 100, 22), palette::pale(palette::blue))
        .fill(ellipse({0, -68}, 88, 16), palette::orange)
        .stroke(svgPath("M-34-96q-16-18 0-34t0-30M8-100q-16-18 0-34t0-30M48-96q-16-18 0-34"),
                palette::white.withAlpha(0.85), 7)
        .scaled(width / 200);
}

} // namespace

Pack theLittleSeed()
{
    // The carrot's 300 becomes 174 at this scale, so hung 170 up and tilted, its tip stops about 1
    // above the origin's level.
    StoryBook book{{.name = "TheLittleSeed",
                    .title = "The Little Seed",
                    .level = Level::Kindergarten,
                    .scenery = Farm,
                    .trim = palette::orange,
                    .ground = kit::leafGreen,
                    .trinket = standing("seedling", 70),
                    .tune = "farm",
                    .heroes = carrot().rotated(14).scaled(0.58).moved(110, -170).add(rabbit(Facing::Right))}};
    const Point middle{90, 280};

    book.page("Rabbit has a little seed. She puts it in the ground.", vegetablePatch())
        .actor(standing("rabbit", 240, Facing::Right), {-150, 290}, "spring")
        .prop(soil().fill(ellipse({0, -12}, 38, 11), palette::darker(palette::brown, 0.6)), middle)
        .prop(trail({{-30, 170}, {30, 140}, {75, 165}}))
        .floater(kit::glow(55, palette::yellow).add(seed()), {90, 212}, "plop")
        .thing(standing("shovel", 150), {270, 280}, "thud");

    // The sprout is placed 20 above the middle of the heap and ahead of it, so the soil hides the
    // foot of the leaves. The next page does the same with leaves nearly three times as large.
    book.page("The rain falls. The sun shines. Up comes a sprout!", vegetablePatch())
        .floater(picture("rain", 170), {-40, 40}, "rain")
        .thing(kit::withFace(kit::sun(), {}, 70), {260, 35}, "twinkle", Reaction::Spin)
        .actor(rabbit(Facing::Right), {-200, 290}, "spring")
        .thing(greens(0.75), middle + Point{0, -20}, "whistle up", Reaction::Swell)
        .prop(soil(), middle);

    book.page("It grows and grows. What can it be?", vegetablePatch())
        .actor(rabbit(Facing::Right), {-200, 290}, "spring")
        .thing(kit::wobbling(greens(2.1), 2), middle + Point{0, -20}, "whistle up", Reaction::Swell)
        .prop(soil(), middle)
        .floater(picture("bee", 80), {310, 70}, "bee");

    tug(book, "Rabbit pulls, but it will not come out.", 1).floater(picture("bird", 95), {240, 90}, "bird");
    tug(book, "Goat comes to help. They pull and pull. It will not come out.", 2);
    tug(book, "\"I can help,\" says little Mouse. One, two, three, pull!", 3);

    // Centring the carrot makes it turn about its own middle, at the point from which the rays
    // spread. Rabbit and Goat go through standing() a second time because the tilt swings their
    // feet off the ground line.
    book.page("Pop! Out comes a big, big carrot!", vegetablePatch())
        .prop(soil().fill(ellipse({0, -10}, 66, 15), palette::darker(palette::brown, 0.6)), bed)
        .prop(kit::rays(230, palette::yellow), {-130, 80})
        .floater(carrot().centred().rotated(62), {-130, 80}, "pop")
        .actor(standing(rabbit().rotated(24)), {-20, 296}, "whee")
        .actor(standing(standing("goat", 200).rotated(14)), {170, 292}, "goat")
        .actor(standing("mouse", 105), {300, 280}, "mouse");

    book.page("Now there is carrot soup for all. Thank you, little Mouse!", Kitchen)
        .actor(standing("rabbit", 200, Facing::Right), {-245, 280}, "yum")
        .actor(standing("goat", 230), {260, 272}, "goat")
        .thing(soup(250), {-10, 262}, "slurp", Reaction::Swell)
        .actor(standing("mouse", 115), {130, 304}, "mouse");
    return book.bound();
}

} // namespace zunto::content
