/*
 * Draws balloons and soap bubbles, and the short clips that show them bursting. The balloons share
 * one routine that finds where the string is tied, draws string and knot, and lays the glossy body
 * over them. Both bursts share another, which differs between them only in its bits, their number,
 * the reach and the length.
 */
#include "content/kit/balloon.h"

#include "content/kit/shading.h"
#include "content/movie/clip_builder.h"

namespace zunto::content::kit {
namespace {

using namespace palette;

/// Where the knot is tied: the lowest point of the outline that lies below its origin.
double lowestInTheMiddle(const Path& outline)
{
    // Starts at the bottom of the bounds and climbs one unit at a time along x = 0 until it is
    // inside the outline, so the result is good to about one unit. For a star whose legs reach
    // down to 80 with the notch between them at 40, the string is tied near 40 and not in the air
    // below it.
    double y = outline.bounds().bottom();
    while (y > 0 && !outline.contains({0, y}))
        --y;
    return y;
}

/// A ring that spreads and fades, and bits that fly out of it. The last frame is empty.
Art bursting(const std::vector<Drawing>& bits, int count, double reach, int frames)
{
    ClipBuilder clip;
    clip.frame(Rect::centred({}, 2 * reach, 2 * reach)).passThrough();
    // The ring lasts for the first half and a little more: frames 1 to 6 of a burst of 10.
    Placing& ring = clip.place(Drawing{}.stroke(circle({}, reach * 0.8), white, 7)).frames(1, frames / 2 + 1);
    ring.passThrough().scaled(0.55).key(frames / 2 + 1, Ease::QuadOut).scaled(1).alpha(0.1);
    for (int i = 0; i < count; ++i) {
        const double angle = 360.0 * i / count + i % 3 * 7;
        // Bits are dealt out in turn, so there must be at least one kind. With two kinds the even
        // bits are all of the first and the odd ones all of the second. Stopping at frames - 1 is
        // what leaves the last frame empty.
        Placing& bit = clip.place(bits[std::size_t(i) % bits.size()]).frames(1, frames - 1).passThrough();
        bit.at(polar({}, reach * (i % 2 ? 0.15 : 0.35), angle)).rotated(angle);
        // Even bits fly far and odd ones stay nearer: with a reach of 150 they end 138 and 93 from
        // the middle. In a balloon burst the shreds are therefore the outer ring and the sparks
        // the inner one.
        bit.key(frames - 1, Ease::QuadOut).at(polar({}, reach * (i % 2 ? 0.62 : 0.92), angle));
        bit.rotated(angle + 100).scaled(0.35);
    }
    return clip.lasts(frames);
}

} // namespace

Drawing balloon(Colour colour)
{
    return balloon(svgPath("M0-95C48-95 80-60 80-16C80 38 36 88 0 95C-36 88-80 38-80-16C-80-60-48-95 0-95Z"), colour);
}

Drawing letterBalloon(Colour colour)
{
    return balloon(colour).fill(ellipse(balloonFace.centre(), 52, 52), palette::cream);
}

Drawing balloon(const Path& outline, Colour colour, double stringEnd)
{
    const double knot = lowestInTheMiddle(outline);
    const double length = stringEnd - knot;
    // The bends are set as shares of the length, so the string keeps its wave at any length. With
    // the knot at 95 and the end at 190 they lie near y = 129 and y = 161.
    const Path string = curve({{0, knot}, {-7, knot + length * 0.36}, {7, knot + length * 0.7}, {-2, stringEnd - 2}});

    Drawing whole;
    whole.stroke(string, darker(colour, 0.3), 6).stroke(string, pale(colour), 3);
    whole.fill(polygon({{0, knot - 8}, {13, knot + 15}, {-13, knot + 15}}, 5), darker(colour, 0.25));
    return whole.add(glossy(outline, colour));
}

Art balloonBurst(Colour colour)
{
    const Path shred = svgPath("M-16-20Q12-24 20-4Q6-4 8 22Q-6 4-20 8Q-8-6-16-20Z");
    return bursting(
        {Drawing{}.fill(shred, linear(lighter(colour), colour)).scaled(1.5), sparkle(26, lighter(yellow, 0.5))}, 14,
        150, 10);
}

Drawing bubble(Colour sheen)
{
    Drawing film;
    // Nearly clear in the middle and denser towards the rim, so that what lies beneath shows
    // through. The radius of 78.5 and half of the 3 wide outline make up the full 80.
    film.fill(
        circle({}, 78.5),
        radial({{0, white.withAlpha(0.1)}, {0.7F, pale(sheen).withAlpha(0.22)}, {1, lighter(sheen).withAlpha(0.65)}}),
        white.withAlpha(0.85), 3);
    film.stroke(arc({}, 65, 198, 244), white.withAlpha(0.9), 8).fill(circle(polar({}, 65, 258), 4.5), white);
    return film.stroke(arc({}, 68, 15, 75), pale(pink).withAlpha(0.7), 5);
}

Art bubbleBurst(Colour sheen)
{
    return bursting({bubble(sheen).scaled(0.2), Drawing{}.fill(circle({}, 8), white)}, 12, 120, 8);
}

} // namespace zunto::content::kit
