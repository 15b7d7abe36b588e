/*
 * Draws the hand, arrow and marks that guide a player, and animates the first two. The hand's
 * fingertip is its origin, so placing it at a point touches that point, and shrinking it there
 * looks like a press. The loops of the tap and the arrow end in the pose they began with.
 */
#include "content/kit/hints.h"

#include "content/kit/shading.h"
#include "content/movie/clip_builder.h"

namespace zunto::content::kit {
namespace {

using namespace palette;

// How far the hand stands off, down and to the right, when it is not pressing.
constexpr Point lifted{14, 20};

void addRipple(ClipBuilder& clip, Point at, int first)
{
    const Drawing ring = Drawing{}.stroke(circle({}, 40), white, 10).stroke(circle({}, 40), yellow, 5);
    // The ring grows from radius 8 to 40 and has faded out by its last frame, so it goes without a
    // jump.
    clip.place(ring).frames(first, first + 12).at(at).scaled(0.2).after(12, Ease::QuadOut).scaled(1).alpha(0);
}

Drawing mark(std::string_view strokes, Colour colour)
{
    const Path sign = svgPath(strokes);
    return Drawing{}.stroke(sign, white, 33).stroke(sign, linear(lighter(colour, 0.2), darker(colour, 0.1)), 22);
}

} // namespace

Drawing hand()
{
    const Path glove = svgPath("M-12 13C-12-3 12-3 12 13V46C16 36 32 38 33 50C38 42 52 45 53 57C60 52 70 56 70 68"
                               "C70 92 66 104 56 118H2C-10 106-22 92-33 76C-41 62-25 53-12 72Z");
    const Colour seam = Colour::rgb(0x6C6A9E);
    Drawing whole;
    whole.fill(glove, linear(white, Colour::rgb(0xE4E9FA), {0.3, 0.4}, {0.9, 1}), seam, 4);
    whole.stroke(svgPath("M12 46V62M33 50V64M53 57V68"), seam, 3);
    return whole.fill(rectangle({-5, 114, 68, 22}, 10), linear(lighter(sky), sky), seam, 4);
}

Art tappingHand()
{
    ClipBuilder clip;
    // Room for the ripple, 40 plus half its stroke of 10, and for the raised hand, whose cuff ends
    // at 136 + 20 + 2 = 158 of 160.
    clip.frame({-45, -45, 135, 205});
    addRipple(clip, {}, 8);
    Placing& finger = clip.place(hand()).at(lifted).key(8, Ease::QuadIn).at(0, 0).scaled(0.9);
    finger.key(12).key(24).at(lifted).scaled(1);
    return clip;
}

Art draggingHand(Point from, Point to)
{
    ClipBuilder clip;
    addRipple(clip, from, 8);
    Placing& finger = clip.place(hand()).at(from + lifted).key(8, Ease::QuadIn).at(from).scaled(0.9);
    // It fades after lifting, so the leap back to the start is not seen.
    finger.key(12).key(36).at(to).key(42).at(to + lifted).scaled(1).key(48).alpha(0);
    return clip;
}

Drawing arrow(Colour colour)
{
    const Path outline = polygon({{-56, -21}, {0, -21}, {0, -54}, {62, 0}, {0, 54}, {0, 21}, {-56, 21}}, 9);
    return Drawing{}.stroke(outline, white, 11).add(shaded(outline, colour)).stroke(outline, darker(colour, 0.3), 3);
}

Art nudgingArrow(Colour colour)
{
    ClipBuilder clip;
    clip.place(arrow(colour)).key(10).at(16, 0).scaled(1.04, 0.96).key(20).at(0, 0).scaled(1);
    return clip;
}

Drawing rightMark()
{
    return mark("M-34 4-11 30 35-30", green);
}

Drawing wrongMark()
{
    return mark("M-32-32 32 32M32-32-32 32", red);
}

} // namespace zunto::content::kit
