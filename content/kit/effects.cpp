/*
 * Builds short bursts, and a loop of glints, from a few drawn pieces. A burst starts as an empty
 * clip of fixed length and square bounds, in which pieces fly outwards from near the origin. Where
 * a burst must vanish, its pieces end one frame before the clip does; the splash instead keeps its
 * blot to the end. Scatter comes from generators seeded by an argument or a constant, so equal
 * arguments give equal pictures.
 */
#include "content/kit/effects.h"

#include "content/kit/shading.h"
#include "content/movie/clip_builder.h"
#include "runtime/base/random.h"

namespace zunto::content::kit {
namespace {

using namespace palette;

/// An empty clip of that length, with the bounds of a square about the origin.
ClipBuilder effect(double radius, int frames)
{
    ClipBuilder clip;
    clip.frame(Rect::centred({}, 2 * radius, 2 * radius)).passThrough();
    // The length is set outright, so that `last + 1` leaves a closing frame on which pieces that
    // end at `last` are gone.
    clip.lasts(frames);
    return clip;
}

Drawing droplet(Colour colour)
{
    return Drawing{}.fill(circle({}, 10), colour).fill(circle({-3, -3}, 3), white.withAlpha(0.6));
}

} // namespace

Art starBurst()
{
    constexpr int last = 15;
    ClipBuilder clip = effect(150, last + 1);
    Placing& flash = clip.place(glow(110, lighter(yellow, 0.7))).frames(1, 8).passThrough();
    flash.scaled(0.4).key(8, Ease::QuadOut).scaled(1.2).alpha(0);
    for (int i = 0; i < 14; ++i) {
        const bool big = i % 2 == 0;
        const double angle = i * 360.0 / 14 - 90;
        const Colour colour = i % 4 == 0 ? yellow : bright(i / 2 + 3);
        const Drawing bit =
            big ? Drawing{}.fill(star({}, 30, 16, 5, 5), linear(lighter(colour, 0.4), colour), white, 2.5)
                : sparkle(20);
        Placing& flying = clip.place(bit).frames(1, last).passThrough().at(polar({}, 15, angle)).scaled(0.4);
        // A big star, 30 in radius, reaches 114 + 30 = 144 here and shrinks from then on, which
        // keeps it within the bounds of 150.
        flying.key(9, Ease::CubicOut).at(polar({}, big ? 114 : 74, angle)).scaled(1).rotated(70);
        flying.key(last, Ease::QuadIn).at(polar({0, 8}, big ? 130 : 95, angle)).scaled(0.1).rotated(130);
    }
    return clip;
}

// The outline runs round nine arms, 40 degrees apart, with five points about each rounded tip and
// three in the hollow after it. The form both seeds the generator and turns the whole, so adding
// or reordering a random draw changes the existing forms.
Drawing blot(Colour colour, int form)
{
    constexpr int arms = 9;
    Random random{std::uint64_t(form) + 11};
    std::vector<Point> edge;
    Drawing drops;
    for (int i = 0; i < arms; ++i) {
        const double angle = (i + random.between(-0.06, 0.06)) * 360 / arms + form * 23;
        const double reach = i % 2 ? random.between(78, 88) : random.between(94, 108);
        // The tip is centred one bulb short of `reach`, so the arm ends there: a reach of 100 has
        // a bulb of 17 centred at 83.
        const double bulb = reach * 0.17;
        for (const double round : {-100, -50, 0, 50, 100})
            edge.push_back(polar(polar({}, reach - bulb, angle), bulb, angle + round));
        edge.insert(edge.end(), {polar({}, 57, angle + 12), polar({}, 53, angle + 20), polar({}, 57, angle + 28)});
        // The furthest edge of a loose drop is 88 + 21 + 11 = 120, the radius that `splash` takes
        // for its bounds.
        if (i % 2)
            drops.fill(circle(polar({}, reach + 21, angle), random.between(6, 11)), colour);
    }
    drops.fill(blob(edge), radial(lighter(colour, 0.2), colour));
    return drops.stroke(arc({}, 34, 195, 255), white.withAlpha(0.45), 7);
}

Art splash(Colour colour, int form)
{
    ClipBuilder clip = effect(120, 10);
    clip.place(blot(colour, form)).passThrough().scaled(0.3).key(7, Ease::BackOut).scaled(0.98);
    for (int i = 0; i < 8; ++i) {
        const double angle = i * 45 + form * 17;
        Placing& drop = clip.place(droplet(colour)).frames(1, 9).passThrough().at(polar({}, 30, angle));
        drop.key(9, Ease::CubicOut).at(polar({}, 114, angle)).scaled(0.4);
    }
    return clip;
}

Art spray(Colour colour)
{
    constexpr int last = 13;
    ClipBuilder clip = effect(150, last + 1);
    Random random{5};
    for (int i = 0; i < 12; ++i) {
        const double across = (i % 2 ? 1 : -1) * (40 + 9 * i);
        const double size = random.between(0.7, 1.3);
        Placing& drop = clip.place(droplet(i % 3 ? colour : lighter(colour, 0.4))).frames(1, last).passThrough();
        drop.at(across * 0.2, 0).scaled(size * 0.5);
        // The remainder is taken before the subtraction: i = 2 peaks at -10 - 92 = -102, but i = 3
        // at -10 - 7 = -17.
        drop.key(6, Ease::SineOut).at(across * 0.7, -10 - i * i * 23 % 100).scaled(size);
        drop.key(last, Ease::SineIn).at(across, random.between(40, 120)).scaled(size * 0.3);
    }
    return clip;
}

Art puff(Colour colour)
{
    constexpr int last = 11;
    ClipBuilder clip = effect(120, last + 1);
    const Drawing ball = Drawing{}.fill(circle({}, 36), linear(colour, darker(colour, 0.08)));
    for (int i = 0; i < 9; ++i) {
        const double angle = i * 40;
        Placing& dust = clip.place(ball).frames(1, last).passThrough().at(polar({}, 14, angle)).scaled(0.6);
        dust.key(5, Ease::QuadOut).at(polar({}, 66, angle)).scaled(i % 2 ? 0.85 : 1.1);
        dust.key(last, Ease::Linear).at(polar({}, 104, angle)).scaled(0.12);
    }
    return clip;
}

Art twinkles(const Rect& box, int count, Colour colour)
{
    constexpr double radius = 13;
    constexpr int period = 64;
    ClipBuilder glint;
    glint.place(sparkle(radius, colour)).frames(1, 24).scaled(0.1).key(12).scaled(1).key(24).scaled(0.1);
    const Art twinkle = glint.lasts(period);

    ClipBuilder clip;
    clip.frame(box).passThrough();
    Random random{std::uint64_t(count)};
    const Rect inner = box.grown(-radius);
    for (int i = 0; i < count; ++i) {
        // Each glint has its own upright strip of the box, so they cannot all gather on one side.
        // The braces fix the order of the two draws, x before y.
        const Point at{inner.x + inner.width * (i + random.uniform()) / count, random.between(inner.y, inner.bottom())};
        clip.place(twinkle).at(at).startFrame(1 + i * 27).passThrough();
    }
    return clip;
}

} // namespace zunto::content::kit
