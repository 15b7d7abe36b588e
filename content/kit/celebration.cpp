/*
 * Makes the clips for a win: six layouts of confetti, the same with a hero growing in the middle,
 * a dimmer for the scene and a medal with the mascot. One Shower throws the bits for a layout into
 * a single clip, taking them in turn from a list made beforehand. Its calls share the random
 * numbers and the count of bits thrown, so a call added or moved changes what the later ones
 * throw. Bits leave by falling below the scene, and none is shown in the last frame.
 */
#include "content/kit/celebration.h"

#include "content/kit/balloon.h"
#include "content/kit/mascot.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/kit/shapes.h"
#include "content/movie/clip_builder.h"
#include "runtime/base/random.h"

#include <cmath>

namespace zunto::content::kit {
namespace {

using namespace palette;

// Both lines lie 40 outside the scene, so that bits start and finish out of sight.
constexpr double top = -sceneHeight / 2 - 40;
constexpr double bottom = sceneHeight / 2 + 40;
constexpr int lastShown = confettiFrames - 1;

enum class Bit { Paper, Dot, Streamer, Star, Heart };

Drawing drawn(Bit bit, Colour colour)
{
    const Fill paint = linear(lighter(colour, 0.3), colour);
    switch (bit) {
    case Bit::Paper: return Drawing{}.fill(rectangle(Rect::centred({}, 26, 15), 3), paint);
    case Bit::Dot: return Drawing{}.fill(circle({}, 9), paint);
    case Bit::Streamer: return Drawing{}.stroke(svgPath("M-20 0q7-14 13 0t13 0t13 0"), colour, 6);
    case Bit::Star: return Drawing{}.fill(star({}, 22, 11, 5, 3), paint, white, 2);
    // The heart is drawn large and shrunk, so its outline is given as 11 to come out at about 2,
    // like that of the star.
    case Bit::Heart: return Drawing{}.fill(outlineOf(Form::Heart), paint, white, 11).scaled(0.18);
    }
    return {};
}

/// Throws bits of confetti into a clip, each in the next colour.
class Shower {
public:
    Shower(int seed, const std::vector<Bit>& kinds) : random(std::uint64_t(seed))
    {
        // For each colour the list holds every kind before it goes on to the next colour. With
        // three kinds, three throws in a row share a colour. A kind named twice in a layout, as
        // Star is in the third, is thrown twice as often.
        for (const Colour colour : brights)
            for (const Bit kind : kinds)
                bits.emplace_back(drawn(kind, colour).scaled(1.15));
        clip.clipTo(rectangle(sceneBox())).lasts(confettiFrames);
    }

    void rain(int count)
    {
        for (int i = 0; i < count; ++i) {
            const int first = random.randomRange(2, 26);
            // The width is split into count equal columns with one bit somewhere in each, which
            // avoids the gaps and clumps of wholly random places.
            const Point from{wideScene * ((i + random.uniform()) / count - 0.5), top};
            flutter(next(first, from), from);
        }
    }

    /// Shoots bits from a point to somewhere in the area, from where they flutter down.
    void shoot(int count, int first, Point from, const Rect& area)
    {
        for (int i = 0; i < count; ++i) {
            // The square root spreads the bits evenly over the ellipse within the area, where a
            // plain random radius would crowd them in the middle. The lower limit of 0.08 keeps
            // the centre free: in an area 1350 wide the bits land between about 191 and 675 to the
            // side.
            const Point way = polar({}, std::sqrt(random.between(0.08, 1)) / 2, random.between(0, 360));
            const Point to = area.centre() + Point{way.x * area.width, way.y * area.height};
            Placing& bit = next(first + i % 3, from).scaled(0.4);
            bit.after(random.randomRange(10, 14), Ease::CubicOut).at(to).scaled(1).rotated(random.between(-200, 200));
            // Has to follow the key for the flight, because flutter starts from the latest key of
            // the bit and needs the place it has there.
            flutter(bit, to);
        }
    }

    void releaseBalloons(int count)
    {
        for (int i = 0; i < count; ++i) {
            const double x = wideScene * 0.9 * ((i + 0.5) / count - 0.5);
            Placing& rising = clip.place(balloon(bright(i)).scaled(random.between(0.5, 0.7)));
            // The remainders stagger the balloons without random numbers: the first four set off
            // at frames 2, 9, 16 and 5, and get to the top 0, 5, 10 and 3 frames before lastShown.
            rising.frames(2 + i * 7 % 18, lastShown).passThrough().at(x, bottom + 40);
            rising.key(lastShown - i * 5 % 12, Ease::SineIn).at(x + random.between(-60, 60), top - 110);
        }
    }

    Art art() const { return clip; }

private:
    Placing& next(int first, Point at)
    {
        // The index goes round the list, so any number of bits can be thrown from it, provided
        // that the list is not empty.
        return clip.place(bits[thrown++ % bits.size()]).frames(first, lastShown).passThrough().at(at);
    }

    /// Swings from side to side and tumbles, down to below the screen.
    void flutter(Placing& bit, Point from)
    {
        constexpr int swings = 5;
        const int start = bit.latestKey();
        // A bit that starts late is cut short at lastShown and falls faster, so that it is still
        // out of sight by the end. The start has to be at least five frames earlier for the swings
        // to get a key each.
        const int end = std::min(lastShown, start + random.randomRange(38, 54));
        const double sway = random.between(10, 26);
        const double spin = random.between(-130, 130);
        for (int i = 1; i <= swings; ++i) {
            const double t = double(i) / swings;
            bit.key(start + (end - start) * i / swings, Ease::Linear);
            // The fall gathers speed: after one swing of five a bit has come 0.136 of the way, and
            // after the fifth exactly all of it. The sway changes sides each time.
            bit.at(from.x + (i % 2 ? sway : -sway), mix(from.y, bottom, t * (0.6 + 0.4 * t)));
            // Flattening the bit at every other swing makes it look as if it turned over in the
            // air.
            bit.rotated(spin * i).scaled(1, i % 2 ? 0.55 : 1);
        }
    }

    ClipBuilder clip;
    Random random;
    std::vector<Art> bits;
    std::size_t thrown = 0;
};

} // namespace

Art confettiShower(int layout)
{
    using enum Bit;
    const std::vector<std::vector<Bit>> kinds{{Paper, Star, Streamer}, {Paper, Streamer, Dot}, {Star, Dot, Star},
                                              {Heart, Dot, Paper},     {Paper, Dot, Star},     {Streamer, Star, Heart}};
    // Layouts count from 1. The call to at throws for a number outside 1 to 6, so the default case
    // below is reached by layout 6 alone. The number also serves as the seed.
    Shower shower{layout, kinds.at(std::size_t(layout - 1))};
    switch (layout) {
    case 1: // One great burst.
        shower.shoot(96, 2, {}, Rect::centred({0, -90}, 1350, 560));
        break;
    case 2: // Two cannons.
        for (const double side : {-1.0, 1.0})
            shower.shoot(48, 2, {side * 520, bottom}, Rect::centred({side * 240, -130}, 860, 440));
        break;
    case 3: // Fireworks.
        // The five bursts begin five frames apart, at 2, 7, 12, 17 and 22. With 19 bits each they
        // come to 95, close to the 96 of most other layouts.
        for (int first = 2; const Point at : {Point{0, -120}, {-330, -60}, {330, -80}, {-150, -170}, {190, -150}}) {
            shower.shoot(19, first, at, Rect::centred(at, 440, 380));
            first += 5;
        }
        break;
    case 4: // A pop, then rain.
        shower.shoot(24, 2, {}, Rect::centred({0, -60}, 700, 440));
        shower.rain(72);
        break;
    case 5: // Balloons go up as the paper comes down.
        shower.releaseBalloons(11);
        shower.shoot(60, 2, {0, 60}, Rect::centred({0, -110}, 1250, 480));
        break;
    default: // A fountain.
        // Each jet starts five frames after the last and spreads 280 wider, from 500 to 1340.
        for (int jet = 0; jet < 4; ++jet)
            shower.shoot(24, 2 + 5 * jet, {0, bottom}, Rect::centred({0, -140}, 500.0 + 280 * jet, 380));
    }
    return shower.art();
}

Art confetti()
{
    ClipBuilder clip;
    // Each number up to confettiLayouts is passed on to confettiShower, so that constant must not
    // exceed the six layouts there.
    for (int layout = 1; layout <= confettiLayouts; ++layout)
        clip.state("", confettiShower(layout), "victory").stopped().passThrough();
    return clip;
}

Art finale(const Art& hero, int layout)
{
    ClipBuilder clip;
    clip.clipTo(rectangle(sceneBox()));
    // The rays fade in at their full size, which costs a frame no more than any other.
    clip.place(rays(300, cream.withAlpha(0.55))).passThrough().alpha(0).key(10, Ease::QuadOut).alpha(1);
    clip.place(confettiShower(layout)).from(2).passThrough();
    // The hero is placed last, in front of rays and confetti, and overshoots its full size a
    // little before it settles at frame 10.
    clip.place(hero).from(2).passThrough().scaled(0).key(10, Ease::BackOut).scaled(1);
    return clip.lasts(confettiFrames);
}

Art confetti(const Art& hero)
{
    ClipBuilder clip;
    for (int layout = 1; layout <= confettiLayouts; ++layout)
        clip.state("", finale(hero, layout), "victory").stopped().passThrough();
    return clip;
}

Drawing dimmer()
{
    // The dusk is thinner in the middle than at the edges, which leaves the centre of the scene
    // easier to see.
    const Fill dusk =
        radial(lighter(purple, 0.15).withAlpha(0.45), darker(purple, 0.85).withAlpha(0.78), {0.5, 0.5}, 0.55);
    return Drawing{}.fill(rectangle(sceneBox()), dusk);
}

Art wellDone()
{
    constexpr int frames = 60;
    Drawing medal;
    medal.add(shaded(star({}, 158, 140, 18, 10), yellow));
    medal.fill(circle({}, 124), radial(white, lighter(sky, 0.4)), white, 7);

    ClipBuilder clip;
    clip.frame(Rect::centred({}, 400, 400)).passThrough();
    // The entrances overlap: the medal settles at frame 12, and the mascot, placed after it to
    // stand in front, comes in at 5 and settles at 16.
    clip.place(medal).scaled(0.1).rotated(-60).key(12, Ease::BackOut).scaled(1).rotated(0);
    clip.place(mascot(MascotPose::Cheer)).from(5).at(0, 60).scaled(0.1).key(16, Ease::BackOut).at(0, 128).scaled(0.82);

    for (int i = 0; i < 6; ++i) {
        const double angle = (i < 3 ? 150 : 210) + i * 36 - 6;
        // The stars set out three frames apart, from 10 to 25, and each takes 9 frames, so the
        // last is in place at 34 and the rest of the 60 frames hold the picture. The middle star
        // of each three is the largest.
        Placing& flying = clip.place(shape(Form::Star, bright(i % 3 * 3 + 1)).scaled(0.3))
                              .from(10 + 3 * i)
                              .at(polar({}, 110, angle))
                              .scaled(0.1);
        flying.after(9, Ease::BackOut)
            .at(polar({}, 160, angle))
            .scaled(i % 3 == 1 ? 1 : 0.75)
            .rotated(i < 3 ? -14 : 14);
    }
    return clip.lasts(frames);
}

} // namespace zunto::content::kit
