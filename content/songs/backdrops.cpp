/*
 * Builds the sceneries that songs lay behind or in front of their actors. The hour picks one row
 * of sky colours and a shade, and sky and hills are both drawn from that row, so they change
 * together. The sea reuses the daytime sky under a still wave and a moving one, while the near
 * wave is separate so that a scene can add it after its ships.
 */
#include "content/songs/backdrops.h"

#include "content/kit/effects.h"
#include "content/kit/landscape.h"
#include "content/kit/motions.h"
#include "content/kit/plants.h"
#include "content/songs/song_scene.h"

namespace zunto::content {
namespace {

struct Light {
    Colour zenith;
    Colour horizon;
    double shade; ///< How much of the zenith's colour the land takes on.
};

Light lightAt(Hour hour)
{
    constexpr Light lights[]{{Colour::rgb(0x82CDF8), Colour::rgb(0xE2F6FD), 0},
                             {Colour::rgb(0x8E7BD8), Colour::rgb(0xFFC98B), 0.3},
                             {palette::night, Colour::rgb(0x6B4FB0), 0.66}};
    // The enumerator's value is the index, so the rows must keep the order Day, Dusk, Night, and a
    // new hour needs a row of its own.
    return lights[static_cast<int>(hour)];
}

Drawing skyAt(Hour hour)
{
    const auto [zenith, horizon, shade] = lightAt(hour);
    // The factor is 0 by day, 0.36 at dusk and about 0.79 at night, so the clouds take on more of
    // the horizon's colour as it gets darker.
    const Colour vapour = mix(palette::white, horizon, 1.2 * shade);
    Drawing sky;
    sky.fill(rectangle(kit::sceneBox(songWidth)), linear(zenith, horizon, {0.5, 0}, {0.5, 0.66}));
    for (int form = 0; const Point at : {Point{-300, -220}, {40, -170}, {350, -240}, {-420, -70}, {420, -90}})
        sky.add(kit::cloud(form++ % 3, vapour).scaled(at.y < -100 ? 0.85 : 0.55).moved(at));
    return sky;
}

} // namespace

Art bareHills(Hour hour)
{
    const Light light = lightAt(hour);
    Drawing land;
    land.add(kit::hill(820, 110, palette::lighter(palette::teal, 0.55)).moved(-260, 160))
        .add(kit::hill(760, 80, palette::lighter(kit::leafGreen, 0.45)).moved(300, 160))
        .fill(svgPath("M-480 150Q-200 115 60 140T480 130V320H-480z"),
              linear(palette::lighter(kit::leafGreen, 0.3), kit::leafGreen))
        .add(kit::tree().scaled(0.7).moved(-420, 165))
        .add(kit::pine().scaled(0.45).moved(375, 140))
        .add(kit::bush().scaled(0.8).moved(440, 185));
    for (int i = 0; i < 9; ++i)
        land.add((i % 2 == 0 ? kit::flower(palette::bright(i)).scaled(0.5) : kit::grassTuft())
                     .moved(-440 + 110 * i, 195 + 28 * (i % 3)));

    ClipBuilder clip;
    // The tint goes on the land alone, as the sky already has the colours of the hour.
    clip.place(skyAt(hour).add(land.tinted(light.zenith, light.shade)));
    if (hour == Hour::Night)
        clip.place(kit::twinkles({-460, -300, 920, 330}, 24));
    return clip;
}

Art openSea()
{
    ClipBuilder clip;
    // Palm, island and wave go in that order, so that the water covers the foot of the island.
    clip.place(skyAt(Hour::Day)
                   .add(kit::palm().scaled(0.26).moved(385, 40))
                   .add(kit::hill(220, 36, palette::sand).moved(390, 68))
                   .add(kit::wave(songWidth + 96, 270, palette::lighter(palette::sky)).moved(0, 60)));
    clip.place(kit::floating(kit::wave(songWidth + 192, 220, palette::sky), 4, 64)).at(40, 115);
    return clip;
}

Art nearWave()
{
    return kit::floating(kit::wave(songWidth + 96, 170, mix(palette::sky, palette::blue, 0.5)), 6, 50);
}

} // namespace zunto::content
