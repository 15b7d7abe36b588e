/*
 * Composes whole-page backgrounds by stacking layers from back to front: a sky gradient, then
 * clouds or stars, then ground and whatever stands on it. The private helpers each return a
 * finished Drawing in page coordinates, with y growing downwards, and the exported functions pick
 * the colours and chain the helpers. Scattered pieces get their places from fixed seeds, so a
 * backdrop keeps its layout from one run to the next.
 */
#include "content/stories/backdrops.h"

#include "content/kit/buildings.h"
#include "content/kit/landscape.h"
#include "content/kit/plants.h"
#include "content/kit/shading.h"
#include "content/stories/page.h"
#include "runtime/base/random.h"

namespace zunto::content {
namespace {

using palette::darker;
using palette::lighter;

constexpr Colour grass = Colour::rgb(0x9CD873);

Drawing sky(Colour top, Colour horizon)
{
    return Drawing{}.fill(rectangle(kit::sceneBox(pageWidth)), linear(top, horizon, {0.5, 0}, {0.5, 0.72}));
}

Drawing clouds(Colour colour)
{
    return kit::cloud(0, colour)
        .moved(-330, -150)
        .add(kit::cloud(1, colour).scaled(0.7).moved(60, -175))
        .add(kit::cloud(2, colour).scaled(0.9).moved(400, -130))
        .add(kit::cloud(1, colour).scaled(0.5).moved(-500, -20));
}

/// Far hills, and the ground in front of them from y = 150 down.
Drawing land(Colour ground, Colour haze)
{
    // The hill drawn first, and so farthest back, takes more haze than the one over it (0.6
    // against 0.42).
    return kit::hill(760, 120, mix(ground, haze, 0.6))
        .moved(-300, 170)
        .add(kit::hill(820, 95, mix(ground, haze, 0.42)).moved(330, 175))
        .fill(svgPath("M-576 150Q-300 120 0 146T576 136V320H-576z"), linear(lighter(ground, 0.22), ground));
}

// Cuts the area's width into count equal slots and drops one piece at random in each, so the
// pieces spread out instead of bunching. Meadow's 22 tufts over 1152 units get slots about 52
// wide. A count of zero gives an empty drawing.
Drawing strewn(const Drawing& piece, int count, const Rect& area, std::uint64_t seed)
{
    Random random{seed};
    Drawing all;
    for (int i = 0; i < count; ++i) {
        // Braces fix the order of evaluation: x takes the first random number and y the second.
        const Point at{area.x + (i + random.uniform()) * area.width / count, random.between(area.y, area.bottom())};
        all.add(piece.scaled(random.between(0.5, 1)).moved(at));
    }
    return all;
}

Drawing meadow(Colour haze)
{
    // Covers y = 185 to 315, all below the ground's edge near y = 150, so nothing strewn here has
    // its foot in the sky.
    constexpr Rect front{-pageWidth / 2, 185, pageWidth, 130};
    return land(grass, haze)
        .add(kit::tree().scaled(0.85).moved(-490, 185))
        .add(kit::tree().scaled(0.45).moved(-375, 150))
        .add(kit::tree().scaled(0.7).moved(500, 170))
        .add(kit::bush().scaled(0.7).moved(420, 182))
        .add(strewn(kit::grassTuft(), 22, front, 1))
        .add(strewn(kit::flower(palette::white).scaled(0.45), 9, front, 2))
        .add(kit::tulip(palette::pink).moved(-440, 290))
        .add(kit::flower(palette::yellow).moved(450, 280));
}

Drawing stars(double bottom)
{
    // The height is counted from y = -320, so the area ends exactly at bottom: stars(70) stops
    // above the near ground, stars(320) fills the page.
    const Rect area{-pageWidth / 2, -320, pageWidth, 320 + bottom};
    return strewn(Drawing{}.fill(circle({}, 2.6), palette::white.withAlpha(0.8)), 70, area, 3)
        .add(strewn(kit::sparkle(11, palette::pale(palette::yellow)), 14, area, 4));
}

} // namespace

Drawing rainyMeadow()
{
    const Colour mist = Colour::rgb(0xD3DEEC);
    // The tint is applied to the meadow before it is added, so sky and clouds keep their own
    // colours.
    return sky(Colour::rgb(0x8FA3C4), mist).add(clouds(Colour::rgb(0xC3CEE0))).add(meadow(mist).tinted(mist, 0.14));
}

Drawing vegetablePatch()
{
    const Colour haze = Colour::rgb(0xE4F6FF);
    return sky(lighter(palette::sky, 0.2), haze)
        .add(clouds(palette::white))
        .add(meadow(haze))
        .add(kit::fence(900, lighter(palette::wood, 0.5)).scaled(0.75).moved(20, 160))
        .add(standing("cabbage", 64).moved(-390, 222))
        .add(standing("pumpkin", 70).moved(385, 222));
}

Drawing meadowAtNight()
{
    const Colour horizon = Colour::rgb(0x6E62BE);
    return sky(palette::night, horizon).add(stars(70)).add(meadow(horizon).tinted(Colour::rgb(0x14458C), 0.62));
}

Drawing starField()
{
    return sky(palette::night, Colour::rgb(0x46318F))
        .add(kit::glow(360, palette::pink.withAlpha(0.22)).moved(-380, 200))
        .add(kit::glow(380, palette::sky.withAlpha(0.2)).moved(360, -120))
        .add(stars(320))
        .add(kit::planet(palette::teal).scaled(0.4).moved(-480, -30))
        .add(kit::planet(palette::orange).scaled(0.55).moved(160, -150));
}

// Dusk changes only the sky and the clouds; the land, mountains and pines are the same in both
// versions.
Drawing snowField(bool dusk)
{
    const Colour snow = Colour::rgb(0xE0EDFB);
    const Colour stone = Colour::rgb(0xB4C4EC);
    const Colour needles = Colour::rgb(0x7CC4AC);
    const Drawing drift = Drawing{}.stroke(svgPath("M-40 0Q0-14 40 0"), darker(snow, 0.1), 3);
    Drawing scene = sky(Colour::rgb(dusk ? 0x7D86C9 : 0x8CC4F5), Colour::rgb(dusk ? 0xF6CFDA : 0xEEF4FF));
    scene.add(clouds(dusk ? lighter(stone) : palette::white));
    scene.add(kit::mountain(520, 230, stone).moved(-250, 170)).add(kit::mountain(440, 170, stone).moved(120, 170));
    scene.add(land(snow, palette::white)).add(strewn(drift, 10, {-pageWidth / 2, 190, pageWidth, 120}, 5));
    // A pine grows with the y of its foot: 142 gives a scale of 0.29 and 195 gives 0.77. Feet must
    // stay below y = 110, where the scale reaches zero. Overlapping pines are listed far ones
    // first, so that near ones cover them.
    for (const Point foot : {Point{-400, 150}, {-60, 142}, {420, 152}, {-530, 180}, {-465, 200}, {505, 195}})
        scene.add(kit::pine(needles, true).scaled((foot.y - 110) / 110).moved(foot));
    return scene;
}

} // namespace zunto::content
