/*
 * Builds the candy game's pack: falling sweets in six colours, their voices and icons, and a bar
 * that fills as the player goes on. candyBody() draws a sweet once for both the falling copies and
 * the icon. The colour table's order ties each sweet to its number, its voice and the names of its
 * copies, so its rows can't be moved alone. The bar is a stopped clip whose labelled frames mark
 * where each step ends.
 */
#include "content/kit/celebration.h"
#include "content/kit/face.h"
#include "content/kit/motions.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/pack/pack.h"
#include "content/splat/splat_art.h"
#include "games/kit/words/splat_kinds.h"
#include "games/splat/contract.h"

namespace zunto::content {
namespace {

using namespace kit;
using namespace palette;

struct Candy {
    std::string_view name; ///< As its voice says it.
    Colour colour;
    // Has to stand out from `colour`, so the white sweet has grey stripes.
    Colour stripes;
};

/// In the order of the colour numbers and their voices.
constexpr std::array<Candy, splat::candies::colours> candyColours{{
    {"green", green, white},
    {"white", white, lighter(grey, 0.55)},
    {"pink", pink, white},
    {"blue", blue, white},
    {"yellow", yellow, white},
    {"red", red, white},
}};

// The body reaches 46 above and below this, from y = -94 to -2, which leaves the foot and its
// outline just above the origin.
constexpr Point bodyCentre{0, -48};

/// A striped sweet in a twisted wrapper. Its origin is at its foot, so that it starts out of sight.
Drawing candyBody(const Candy& candy)
{
    // A darker white would look like any grey, so the white sweet gets its own light outline.
    const Colour rim = candy.colour == white ? lighter(grey, 0.2) : darker(candy.colour, 0.3);
    Drawing sweet;
    for (const double side : {-1.0, 1.0}) {
        // Mirrors x for the left twist and measures y from the middle of the body, so one set of
        // points serves both sides.
        const auto at = [&](double x, double y) { return Point{side * x, bodyCentre.y + y}; };
        // The twist starts at 46, inside the body's half width of 60, so the body covers the join.
        const Path twist = polygon({at(46, -10), at(104, -40), at(96, 0), at(104, 40), at(46, 10)}, 6);
        sweet.fill(twist, painted(lighter(candy.colour, 0.25)), rim, 4);
        sweet.stroke(svgPath(fmt::format("M{} {}L{} {}", side * 60, bodyCentre.y - 8, side * 90, bodyCentre.y - 24)),
                     rim.withAlpha(0.5), 3);
        sweet.stroke(svgPath(fmt::format("M{} {}L{} {}", side * 60, bodyCentre.y + 8, side * 90, bodyCentre.y + 24)),
                     rim.withAlpha(0.5), 3);
    }
    const Path body = ellipse(bodyCentre, 60, 46);
    sweet.fill(body, painted(candy.colour), rim, 4);
    Drawing stripes;
    // Seven slanted bands, 14 wide and 30 apart, each leaning 20 to the right on its way down.
    // They run past the body on purpose and are clipped to it.
    for (int k = -3; k <= 3; ++k) {
        const double x = k * 30;
        stripes.fill(polygon({{x - 8, bodyCentre.y - 50},
                              {x + 6, bodyCentre.y - 50},
                              {x + 26, bodyCentre.y + 50},
                              {x + 12, bodyCentre.y + 50}}),
                     candy.stripes.withAlpha(0.75));
    }
    sweet.add(stripes.clipped(body));
    // The stripes have covered the inner half of the outline, so it is drawn again.
    sweet.stroke(body, rim, 4);
    sweet.fill(ellipse({-26, bodyCentre.y - 22}, 16, 8, -25), white.withAlpha(0.7));
    return sweet;
}

Art fallingCandy(const Candy& candy, int k)
{
    constexpr std::array moods{Mood::Happy, Mood::Laughing, Mood::Surprised, Mood::Singing, Mood::Happy};
    ClipBuilder item;
    // Leaves 4 beyond the tips of the twists, at 104 to either side, and ends at the foot.
    item.frame({-108, -100, 216, 100}).passThrough();
    item.place(
        wobbling(withFace(candyBody(candy), bodyCentre + Point{0, 4}, 62, moods[k % moods.size()], k), 6, 28 + 4 * k));
    return item;
}

/// The progress bar: an empty track on frame 1, and a step for each of the five splashes, in which one more
/// segment springs in and which ends on a frame labelled "stop". The last frame shows it full.
Art progressBar()
{
    constexpr int steps = 5;
    constexpr int stepFrames = 6; // Shorter than a splash.
    constexpr double width = 620;
    constexpr double height = 70;
    constexpr std::array<Colour, steps> segments{pink, orange, yellow, green, blue};
    ClipBuilder clip;
    const Rect track = Rect::centred({}, width, height);
    clip.frame(track);
    clip.place(Drawing{}.fill(rectangle(track, height / 2), painted(cream), darker(brown, 0.1), 6));
    // With 12 kept free at both ends, each step gets (620 - 24) / 5 = 119.2.
    const double inner = (width - 24) / steps;
    for (int k = 0; k < steps; ++k) {
        // A segment gives up 3 on either side: the first runs from -295 to -181.8, and the next
        // starts 6 further on at -175.8.
        const Rect box{-width / 2 + 12 + k * inner + 3, -height / 2 + 11, inner - 6, height - 22};
        Drawing segment;
        // Drawn about its own origin and moved afterwards, so it grows from its middle.
        segment.fill(rectangle(Rect::centred({}, box.width, box.height), box.height / 2), painted(segments[k]),
                     darker(segments[k], 0.25), 3);
        segment.fill(ellipse({-box.width / 4, -box.height / 5}, box.width / 5, box.height / 8), white.withAlpha(0.55));
        // Step 0 fills frames 2 to 7 and step 4 frames 26 to 31. The label goes on the last of
        // them, when the segment has reached full size.
        const int first = 2 + k * stepFrames;
        clip.place(segment)
            .from(first)
            .at(box.centre())
            .scaled(0.2)
            .key(first + stepFrames - 1, Ease::BackOut)
            .scaled(1);
        clip.label(first + stepFrames - 1, splat::candies::step);
    }
    // 1 + 5 * 6 = 31, the frame of the last label, so the full bar is also the end of the clip.
    return clip.lasts(1 + steps * stepFrames);
}

} // namespace

Pack splatTheCandies()
{
    using namespace splat;
    Pack pack{candies::key};
    MovieBuilder& scene = pack.movie();
    scene.place(splat::background, livelyScenery(Scenery::Bedroom));
    placeSplashes(scene, candies::splashes);
    for (int number = 1; const Candy& candy : candyColours) {
        // The copies are named by the jelly game's ofColour(), so a change to that scheme touches
        // both games.
        for (int k = 1; k <= candies::ofEachColour; ++k)
            scene.place(contract::numbered(jellies::ofColour(number), k), fallingCandy(candy, k)).hidden();
        pack.voice(candySplatColours[std::size_t(number - 1)].voice, candy.name);
        // A lighter white would not show up, so the white sweet lies on pale blue.
        const Colour blot = candy.colour == white ? lighter(sky, 0.2) : lighter(candy.colour, 0.4);
        // The body's middle is at -48 * 1.3 = -62.4 after scaling, so moving it by 62 centres it
        // on the blot.
        pack.item(number, splatIcon(candyBody(candy).scaled(1.3).moved(0, 62), blot, number));
        ++number;
    }
    // Unlike the sweets it is shown from the start, held on frame 1 with an empty track.
    scene.place(candies::bar, progressBar()).stopped().passThrough();
    scene.place(splat::confetti, kit::confetti()).hidden();
    pack.promise(candies::promises());

    pack.music(candies::music, "playful");
    pack.sound(candies::instruction, Sound::instruction("Tap on the candies!"));
    return pack;
}

} // namespace zunto::content
