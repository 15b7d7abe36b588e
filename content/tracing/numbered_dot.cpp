/*
 * Draws the round beads that number the dots, and an icon motif that sets three of them along a
 * thick joined line.
 */
#include "content/tracing/numbered_dot.h"

#include "content/kit/palette.h"
#include "content/lettering/lettering.h"

namespace zunto::content {

using namespace palette;

Drawing numberedDot(int number)
{
    const Colour colour = bright(number - 1);
    return Drawing{}
        .fill(circle({}, 40), transparent)
        .fill(circle({0, 3}, 31), night.withAlpha(0.25))
        .fill(circle({}, 30), linear(lighter(colour, 0.15), darker(colour, 0.12)), white, 2.5)
        .fill(circle({}, 22.5), cream)
        .add(lettering(std::to_string(number), number < 10 ? 40 : 31, ink).centred());
}

Drawing withJoinedDots(const Drawing& picture, const std::vector<Point>& dots)
{
    // Needs at least six dots. Takes five and leaves out the last: of nine, indices 3 to 7. The
    // beads then sit on the first, third and fifth of these.
    const std::vector<Point> joined(dots.end() - 6, dots.end() - 1); // These lie behind the face.
    Drawing motif = picture;
    motif.stroke(line(joined), ink, 22).stroke(line(joined), white, 12);
    for (int k = 0; k < 3; ++k)
        motif.add(numberedDot(k + 1).scaled(1.9).moved(joined[2 * k]));
    return motif;
}

} // namespace zunto::content
