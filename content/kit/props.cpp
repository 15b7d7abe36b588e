/*
 * Builds layered pictures out of filled and stroked paths, later layers covering earlier ones, so
 * the order of the calls is part of each design. The board-like pieces start from `faceOf`, which
 * centres a rectangle on the origin, and `slab`, which lays a light face over a darker edge. Their
 * measures are mostly fractions of the shorter side, some with a cap, so that large pieces do not
 * get clumsy rims. The basket and the jelly have fixed coordinates instead, and the basket comes
 * in two halves so that something can be placed between them.
 */
#include "content/kit/props.h"

#include "content/kit/shading.h"

#include <fmt/core.h>

#include <algorithm>

namespace zunto::content::kit {
namespace {

using namespace palette;

/// The upper face of a slab of that size, whose edge shows for `thickness` below it.
Rect faceOf(Size size, double thickness)
{
    // The height is cut from the bottom alone: a size of 200 by 100 with a thickness of 8 gives y
    // from -50 to 42. With a thickness of 0 it is the full box about the origin.
    return {-size.width / 2, -size.height / 2, size.width, size.height - thickness};
}

// The darker block fills the whole size first, and the shorter face then hides all but a strip
// along its bottom.
Drawing slab(Size size, double thickness, double corner, Colour colour)
{
    Drawing block;
    block.fill(rectangle(faceOf(size, 0), corner), darker(colour, 0.35));
    return block.fill(rectangle(faceOf(size, thickness), corner), linear(lighter(colour, 0.2), colour));
}

double shorterSide(Size size)
{
    return std::min(size.width, size.height);
}

} // namespace

Drawing card(Size size, Colour border)
{
    // Both caps hold for large cards: the corner stops growing at a shorter side of 150, the rim
    // at about 129. For 200 by 100 the corner is 20, the rim 7 and the edge 4.2, which leaves
    // paper of 186 by 81.8.
    const double corner = std::min(shorterSide(size) * 0.2, 30.0);
    const double rim = std::min(shorterSide(size) * 0.07, 9.0);
    const Rect paper = faceOf(size, rim * 0.6).grown(-rim);
    // The paper's corner is smaller than the outer one because it lies further in; equal radii
    // would make the border look uneven at the corners.
    return slab(size, rim * 0.6, corner, border).fill(rectangle(paper, corner - rim * 0.8), linear(white, cream));
}

Drawing tile(Size size, Colour colour)
{
    const double side = shorterSide(size);
    const Rect top = faceOf(size, side * 0.08).grown(-side * 0.07);
    Drawing block = slab(size, side * 0.08, side * 0.22, colour);
    block.fill(rectangle(top, side * 0.16), linear(lighter(colour, 0.85), pale(colour)));
    // Angles run clockwise from the right, so 185 to 265 is the upper left quarter less 5 degrees
    // at each end: a glint that follows the corner of the pale face.
    return block.stroke(arc(top.origin() + Point{side, side} * 0.17, side * 0.11, 185, 265), white, side * 0.035);
}

Drawing banner(Size size, Colour colour)
{
    const double h = size.height;
    const double edge = size.width / 2;
    // The ribbon spans -inner to inner, so the width must be more than 1.1 times the height. At
    // 400 by 80, inner is 156 and each tail shows for 44 beyond it.
    const double inner = edge - h * 0.55;

    Drawing tail;
    // The right tail starts 0.4 h inside the ribbon's end, so no gap can show between them. Its
    // notch, at 0.13 h, is halfway between its top at -0.24 h and its bottom at 0.5 h.
    tail.fill(polygon({{inner - h * 0.4, -h * 0.24},
                       {edge, -h * 0.24},
                       {edge - h * 0.22, h * 0.13},
                       {edge, h / 2},
                       {inner - h * 0.4, h / 2}},
                      h * 0.05),
              linear(colour, darker(colour)));
    // The dark fold behind the ribbon. The ribbon ends at 0.38 h and covers the upper part, which
    // is why it has to be filled after the tails.
    tail.fill(polygon({{inner - h * 0.4, h * 0.3}, {inner - h * 0.05, h * 0.3}, {inner - h * 0.4, h / 2}}),
              darker(colour, 0.55));

    const Rect ribbon{-inner, -h / 2, 2 * inner, h * 0.88};
    Drawing whole = bothSides(tail);
    whole.fill(rectangle(ribbon, h * 0.18), linear(lighter(colour, 0.2), colour));
    whole.fill(rectangle(ribbon.grown(-h * 0.06), h * 0.13), linear(white, cream));
    return whole.frame(faceOf(size, 0));
}

Drawing signboard(Size size)
{
    const double side = shorterSide(size);
    const Rect top = faceOf(size, side * 0.07);
    Drawing board = slab(size, side * 0.07, std::min(side * 0.18, 22.0), lighter(wood, 0.3));
    // Each lower line of grain also starts further right, from 0.124 to 0.24 of the width, so the
    // three do not line up yet still end on the board.
    for (const double down : {0.22, 0.52, 0.8}) {
        const double y = top.y + top.height * down;
        const double x = top.x + top.width * (0.08 + down * 0.2);
        board.stroke(curve({{x, y}, {x + top.width * 0.3, y - 2}, {x + top.width * 0.6, y + 1}}), brown.withAlpha(0.13),
                     2.5);
    }
    // Measured from the face and not from the full size, so that the lower nails keep clear of the
    // edge strip.
    const Rect nails = top.grown(-std::min(side * 0.15, 15.0));
    for (const double x : {nails.x, nails.right()})
        for (const double y : {nails.y, nails.bottom()})
            board.fill(circle({x, y}, 3.5), brown);
    return board;
}

Drawing slot(Size size)
{
    const Rect box = faceOf(size, 0);
    const double corner = shorterSide(size) * 0.2;
    Drawing hollow;
    hollow.fill(rectangle(box, corner), linear(ink.withAlpha(0.26), ink.withAlpha(0.14)));

    const Rect seam = box.grown(-7);
    const double bend = std::max(corner - 6, 2.0);
    // An odd number of steps with a dash on every second one leaves a gap at both ends, which
    // parts the dashes from the solid corner arcs. A length of 120 gives 11 steps and five dashes;
    // a very short one still gets 3 steps and one dash.
    const auto stitch = [&](Point from, Point to) {
        const int steps = 2 * std::max(1, int(distance(from, to) / 24)) + 1;
        for (int i = 1; i < steps; i += 2)
            hollow.stroke(line({mix(from, to, double(i) / steps), mix(from, to, (i + 1.0) / steps)}), white, 3.5);
    };
    const Rect bends = seam.grown(-bend);
    stitch({bends.x, seam.y}, {bends.right(), seam.y});
    stitch({bends.x, seam.bottom()}, {bends.right(), seam.bottom()});
    stitch({seam.x, bends.y}, {seam.x, bends.bottom()});
    stitch({seam.right(), bends.y}, {seam.right(), bends.bottom()});
    double angle = 0;
    // The centres go clockwise from the lower right, in time with the angle, which grows by 90 for
    // each. Reordering them would turn the arcs the wrong way.
    for (const Point centre :
         {Point{bends.right(), bends.bottom()}, {bends.x, bends.bottom()}, bends.origin(), {bends.right(), bends.y}}) {
        hollow.stroke(arc(centre, bend, angle, angle + 90), white, 3.5);
        angle += 90;
    }
    return hollow;
}

Drawing speechBubble(Size size, Point tip)
{
    // Drawn in by 2.5, half the stroke, so that the outer edge of the outline meets the size asked
    // for.
    const Path body = rectangle(faceOf(size, 0).grown(-2.5), std::min(shorterSide(size) * 0.42, 44.0));
    // The tail leans: its root follows the tip at 0.6 of the way, but stays in the middle half. At
    // a width of 300, a tip at x = 200 would give 120 and is held to 75. The root lies 12 above
    // the bottom so that the body overlaps it.
    const Point root{std::clamp(tip.x * 0.6, -size.width / 4, size.width / 4), size.height / 2 - 12};
    const Path tail = polygon({root - Point{22, 0}, root + Point{22, 0}, tip}, 4);
    // Both outlines come before both fills. The white then covers the lines where tail and body
    // cross, and the two read as one shape.
    return Drawing{}.stroke(body, sky, 5).stroke(tail, sky, 5).fill(body, white).fill(tail, white);
}

Drawing basketBack()
{
    const Path handle = svgPath("M-98-48C-104-200 104-200 98-48");
    Drawing back;
    // The narrower, lighter stroke leaves 3.5 of the dark one on either side as an outline. The
    // curve peaks at y = -162, and half the wide stroke brings it to -170.
    back.stroke(handle, darker(wood, 0.3), 16).stroke(handle, lighter(wood, 0.15), 9);
    return back.fill(ellipse({0, -46}, 111, 22), linear(darker(brown, 0.3), brown), darker(wood, 0.15), 12);
}

Drawing basketFront(Colour bow)
{
    const Path body = svgPath("M-112-44Q0-8 112-44C110 10 98 52 76 61Q0 79-76 61C-98 52-110 10-112-44Z");
    Drawing weave;
    for (double x = -105; x < 110; x += 21)
        weave.stroke(line({{x, -40}, {x * 0.76, 80}}), darker(wood, 0.06), 7);
    for (int row = 0; row < 8; ++row) {
        // Odd rows start 21 further right, half the spacing of 42, so the strands alternate like
        // bricks. They run past the sides on purpose, as the weave is clipped to the body later.
        for (double x = -126 + row % 2 * 21; x < 130; x += 42) {
            // Lower rows are squeezed towards the middle as the basket narrows. The term in x * x
            // lifts the ends, by 12.5 at x = 100, to echo the sagging rim, and the rotation below
            // roughly follows that slope: 10 degrees at x = 75.
            const Point at{x * (0.95 - row * 0.024), -13 + row * 11.5 - x * x / 800};
            const Drawing strand = Drawing{}.fill(ellipse({}, 19 - row * 0.5, 6.5), linear(lighter(wood, 0.5), wood));
            weave.add(strand.rotated(-x / 7.5).moved(at));
        }
    }
    // Laid over the finished strands so that it tints them: darker towards the two ends of the
    // gradient and clear at 0.3.
    weave.fill(body, linear({{0, brown.withAlpha(0.15)}, {0.3F, brown.withAlpha(0)}, {1, brown.withAlpha(0.35)}},
                            {0, 0}, {1, 0.4}));

    const Path rim = svgPath("M-111-45Q0-4 111-45");
    Drawing front;
    front.fill(body, darker(wood, 0.35)).add(weave.clipped(body)).stroke(body, darker(wood, 0.35), 3);
    front.stroke(rim, darker(wood, 0.3), 18).stroke(rim, lighter(wood, 0.3), 12);

    const Drawing loop = shaded(svgPath("M0 0C12-24 40-26 38-2C38 20 14 18 0 0Z"), bow);
    const Drawing end = Drawing{}.fill(polygon({{-2, 0}, {24, 28}, {13, 28}, {9, 38}}, 2), darker(bow));
    const Drawing half = Drawing{end}.add(loop);
    // The bow is made about its own origin, with the knot last to hide where the halves meet. It
    // then moves to the middle of the rim, whose curve passes y = -24.5 there.
    return front.add(bothSides(half).add(shaded(circle({}, 9), darker(bow, 0.1))).moved(0, -22));
}

Drawing basket(Colour bow)
{
    return basketBack().add(basketFront(bow));
}

Drawing jelly(Colour colour)
{
    Drawing jelly;
    jelly.fill(ellipse({0, -10}, 98, 14), white.withAlpha(0.95), grey, 3);
    const Path body = svgPath("M-80-14C-86-64-72-130-54-150Q0-178 54-150C72-130 86-64 80-14Q0 2-80-14Z");
    jelly.fill(body, painted(lighter(colour, 0.05)), darker(colour, 0.25), 4);
    // Each fold bulges outwards: the one for 40 starts at x = 28, bends towards 50 and ends at 40.
    // The one for 0 stays straight.
    for (const double x : {-40, 0, 40})
        jelly.stroke(svgPath(fmt::format("M{} -152Q{} -80 {} -12", x * 0.7, x * 1.25, x)), darker(colour, 0.12), 4);
    jelly.fill(svgPath("M-60-40C-66-80-56-122-40-138Q-30-142-30-128C-42-108-48-76-44-44Z"), white.withAlpha(0.45));
    jelly.fill(ellipse({34, -138}, 16, 7, -15), white.withAlpha(0.55));
    return jelly;
}

} // namespace zunto::content::kit
