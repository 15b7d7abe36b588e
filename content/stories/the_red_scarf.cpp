/*
 * Builds the story of a penguin who gives up her scarf, and returns it as a Pack. knit() turns a
 * line of points into a striped band, and the loose scarf, the worn one and the chicks' nest are
 * all made with it. penny() draws her bare and pennyIn() dresses her, so a page's choice between
 * them has to follow the story: red at the start, bare in the middle, blue at the end.
 */
#include "content/kit/effects.h"
#include "content/kit/motions.h"
#include "content/kit/plants.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/stories/backdrops.h"
#include "content/stories/story_book.h"
#include "content/stories/weather.h"

namespace zunto::content {
namespace {

using kit::Reaction;
constexpr Colour pineGreen = Colour::rgb(0x55B585);

/// A length of knitted scarf that lies along a line: a striped band, with square ends and a fringe on each loose one.
Drawing knit(const std::vector<Point>& course, Colour wool, double width, int looseEnds = 0)
{
    const std::vector<Point> points = curve(course).flattened(4).front();
    const std::size_t last = points.size() - 1;
    // The direction at a point, as a step of length 1, taken from the neighbour before to the one
    // after. At either end the point itself stands in for the missing neighbour. The two must not
    // coincide, since the step is divided by its length.
    const auto along = [&](std::size_t i) {
        const Point way = points[std::min(i + 1, last)] - points[i > 0 ? i - 1 : 0];
        return way / distance(way, {});
    };
    // A share of 1 is one edge of the scarf, -1 the other and 0 the middle. Where a scarf 40 wide
    // runs to the right, -1 lies 20 above the line.
    const auto across = [&](std::size_t i, double share) {
        return points[i] + Point{-along(i).y, along(i).x} * (share * width / 2);
    };
    // One edge is added at the back and the other at the front, so the outline comes back along
    // one side and goes out along the other as a single loop. Points 0 and 1 give 1, 0 on one side
    // and then 0, 1 on the other.
    const auto band = [&](std::size_t from, std::size_t to) {
        std::vector<Point> edge;
        for (std::size_t i = from; i <= to; ++i) {
            edge.push_back(across(i, 1));
            edge.insert(edge.begin(), across(i, -1));
        }
        return polygon(edge);
    };
    const Colour seam = palette::darker(wool, 0.3);
    Drawing scarf;
    // `outwards` is -1 at the first point, where along() points into the scarf. On a width of 40
    // the threads run 24 past the end and fan out by 1.3.
    const auto addFringe = [&](std::size_t end, double outwards) {
        for (const double share : {-0.8, -0.4, 0.0, 0.4, 0.8})
            scarf.stroke(line({across(end, share), across(end, share * 1.3) + along(end) * (outwards * width * 0.6)}),
                         wool, width / 8);
    };
    // A single loose end is the last point of the course, so the course has to finish there. The
    // fringe goes on before the band, which covers its roots.
    if (looseEnds > 0)
        addFringe(last, 1);
    if (looseEnds > 1)
        addFringe(0, -1);
    scarf.fill(band(0, last), wool);
    // Stripes take one piece in three, and neither the first piece nor the last. With `last` at 8
    // they are 1 to 2 and 4 to 5.
    for (std::size_t i = 1; i + 1 < last; i += 3)
        scarf.fill(band(i, i + 1), palette::lighter(wool, 0.7));
    return scarf.stroke(band(0, last), seam, 2.5);
}

Drawing looseScarf()
{
    return knit({{-130, 20}, {-65, -16}, {0, 12}, {65, -22}, {130, -8}}, palette::red, 40, 2);
}

Drawing penny(Facing facing = Facing::Right)
{
    return standing("penguin", 230, facing);
}

Drawing pennyIn(Colour wool)
{
    // The hanging tail goes first, and the loop round the neck covers its start. The points fit
    // penny() at her size of 230, so pages scale the finished figure instead.
    return penny()
        .add(knit({{-30, -150}, {-72, -132}, {-112, -140}, {-145, -122}}, wool, 28, 1))
        .add(knit({{-42, -156}, {4, -142}, {50, -154}}, wool, 26));
}

Drawing chicks()
{
    // The back of the nest, then the chicks, then the front, so that they sit inside it. The
    // middle chick comes last, before the other two.
    Drawing nest = knit({{-120, -42}, {0, -62}, {120, -42}}, palette::darker(palette::red, 0.15), 34);
    for (const double x : {-78, 78, 0})
        nest.add(standing("chick", 108).moved(x, -14));
    return nest.add(knit({{-125, -42}, {-70, -18}, {0, -14}, {70, -18}, {125, -42}}, palette::red, 36));
}

Drawing snowyPine(double scale)
{
    return kit::pine(pineGreen, true).scaled(scale);
}

Drawing sled()
{
    // The runner's stroke is 10 wide about y -5, so the sled stands on 0. The seat goes on last
    // and hides the tops of the posts.
    return Drawing{}
        .stroke(svgPath("M-95-5H70a26 26 0 0 0 20-46M-50-5V-34M36-5V-34"), palette::red, 10)
        .add(kit::shaded(rectangle({-90, -48, 160, 18}, 9), palette::wood));
}

Drawing slope()
{
    return snowField().fill(svgPath("M-576-10Q-300-10-60 150T576 310V320H-576z"),
                            linear(palette::white, palette::pale(palette::sky)), palette::pale(palette::blue), 3);
}

} // namespace

Pack theRedScarf()
{
    StoryBook book{{.name = "TheRedScarf",
                    .title = "The Red Scarf",
                    .level = Level::GradeOne,
                    .scenery = kit::Scenery::Snow,
                    .trim = palette::sky,
                    .ground = Colour::rgb(0xE4F1FC),
                    .trinket = snowyPine(1),
                    .tune = "storytime",
                    .heroes = pennyIn(palette::red)}};

    book.page("Penny the penguin had a long red scarf. She loved it so much that she wore it every day.", snowField())
        .thing(standing("igloo", 270), {210, 262}, "knock", Reaction::Swell)
        .actor(pennyIn(palette::red).scaled(1.2), {-110, 294}, "penguin")
        .prop(snowfall());

    book.page("One morning a strong wind began to blow. It pulled her scarf up, up, and away!", snowField())
        .actor(penny().rotated(7), {-220, 292}, "uh-oh")
        .floater(kit::wobbling(looseScarf().rotated(-16), 7, 20), {170, 30}, "wind")
        .thing(kit::wobbling(snowyPine(0.7).rotated(9), 3, 20), {290, 270}, "swish")
        .prop(wind());

    book.page("\"Have you seen my scarf?\" she asked Seal. \"Yes, it flew over the hill,\" he said.", snowField())
        .actor(penny(), {-220, 292}, "penguin")
        .thing(saying(looseScarf().rotated(-20)), {-130, 80}, "wind", Reaction::Swell)
        .actor(standing("seal", 250), {170, 290}, "seal");

    // Penny is raised by 40 and the seat's top is at 48, so the sled, added after her, covers her
    // feet. Both are then turned together by 20 degrees, close to the fall of the hill there.
    book.page("Fox let Penny borrow his sled. Down the hill she zoomed, as fast as the wind.", slope())
        .prop(wind())
        .actor(standing("fox", 130, Facing::Right), {-310, 75}, "fox")
        .prop(trail({{-220, 90}, {-130, 140}, {-60, 190}}, palette::sky))
        .floater(penny().scaled(0.8).moved(0, -40).add(sled()).rotated(20), {70, 250}, "whee");

    book.page("At last she found it under a pine tree. Three cold little chicks were snuggled inside.", snowField())
        .thing(snowyPine(1.25), {240, 262}, "swish")
        .actor(penny(), {-220, 292}, "penguin")
        .actor(chicks(), {110, 298}, "chick")
        .prop(snowfall());

    book.page("\"You need it more than I do,\" said Penny. She walked home, shivering in the snow.", snowField(true))
        .thing(snowyPine(0.8), {310, 215}, "swish")
        .actor(chicks().scaled(0.55), {250, 236}, "chick")
        .prop(trail({{170, 250}, {80, 280}, {-30, 290}}, palette::pale(palette::blue)))
        .actor(kit::wobbling(penny(Facing::Left), 2, 5), {-130, 294}, "sneeze")
        .prop(snowfall());

    book.page("The next day there was a knock at her door. Seal and Fox had brought her a gift.", snowField())
        .thing(standing("igloo", 260), {-300, 232}, "knock", Reaction::Swell)
        .actor(penny().scaled(0.9), {-190, 296}, "penguin")
        .actor(standing("fox", 170), {300, 240}, "fox")
        .actor(standing("seal", 200), {170, 298}, "seal")
        .actor(standing("gift", 130), {-10, 296}, "sparkle");

    book.page("It was a soft new scarf, as blue as the sky. Now everyone was warm and happy.", snowField())
        .actor(standing("fox", 170, Facing::Right), {-300, 235}, "fox")
        .actor(standing("seal", 180), {300, 230}, "seal")
        .actor(pennyIn(palette::blue).scaled(1.2), {-40, 294}, "yay")
        .actor(chicks().scaled(0.7), {180, 302}, "chick")
        .prop(kit::twinkles({-220, -20, 360, 200}, 6, palette::yellow));
    return book.bound();
}

} // namespace zunto::content
