/*
 * Supplies the paints and light effects that the other drawings share. Volume comes from gradients
 * and from shifted or shrunken copies of an outline, clipped to the outline itself, so the same
 * code serves any form. `glossy` builds on `shaded` and adds its highlight and rim on top.
 */
#include "content/kit/shading.h"

#include <algorithm>

namespace zunto::content::kit {

using namespace palette;

Fill painted(Colour colour)
{
    return linear(lighter(colour, 0.18), darker(colour, 0.03));
}

Drawing shaded(const Path& outline, Colour colour)
{
    const Rect box = outline.bounds();
    const double depth = std::min(box.width, box.height) * 0.085;
    // The shade is whatever this copy, moved up and to the left, fails to cover. A 200 by 100
    // outline has a depth of 8.5 and a shift of 5.1 left and 8.5 up. The surrounding rectangle is
    // grown by twice the depth so that it still encloses the moved copy.
    const Path lit = outline.transformed(Matrix::translation({-depth * 0.6, -depth}));

    Drawing shade;
    shade.fill(holed(rectangle(box.grown(2 * depth)), lit), darker(colour, 0.5).withAlpha(0.3));
    Drawing body;
    body.fill(outline, radial(lighter(colour, 0.28), colour, {0.35, 0.2}, 0.7));
    return body.add(shade.clipped(outline));
}

Drawing glossy(const Path& outline, Colour colour)
{
    const Rect box = outline.bounds();
    const double side = std::min(box.width, box.height);

    // The highlight is the upper left stretch of a smaller copy of the outline, so it suits any form.
    const Point middle = box.centre();
    // Takes the same amount off both axes, so the highlight keeps an even distance: 200 by 100
    // becomes 176 by 76. The outline needs some width and height, since both are divisors.
    const Matrix inward = Matrix::translation(middle) *
                          Matrix::scaling(1 - 0.24 * side / box.width, 1 - 0.24 * side / box.height) *
                          Matrix::translation(middle * -1);
    Drawing light;
    light.stroke(
        outline.transformed(inward),
        radial({{0, white.withAlpha(0.85)}, {0.6F, white.withAlpha(0.6)}, {1, white.withAlpha(0)}}, {0.2, 0.16}, 0.34),
        side * 0.05);

    Drawing sweet = shaded(outline, colour);
    sweet.add(light.clipped(outline));
    return sweet.stroke(outline, darker(colour, 0.32), std::clamp(side * 0.025, 1.5, 5.0));
}

Drawing groundShadow(double width)
{
    const Fill soft = radial({{0, ink.withAlpha(0.22)}, {0.7F, ink.withAlpha(0.16)}, {1, ink.withAlpha(0)}});
    return Drawing{}.fill(ellipse({}, width / 2, width / 15), soft);
}

Drawing glow(double radius, Colour colour)
{
    // `withAlpha` takes a fraction while `alpha` goes up to 255. Scaling by the strength keeps a
    // translucent colour fading: from 0.5 it passes 0.2 halfway, where a fixed 0.4 would barely
    // dim.
    const double strength = colour.alpha / 255.0;
    const Fill fading = radial({{0, colour}, {0.5F, colour.withAlpha(strength * 0.4)}, {1, colour.withAlpha(0)}});
    return Drawing{}.fill(circle({}, radius), fading);
}

Drawing sparkle(double radius, Colour colour)
{
    return Drawing{}
        .fill(svgPath("M0-10Q1.3-1.3 10 0Q1.3 1.3 0 10Q-1.3 1.3-10 0Q-1.3-1.3 0-10Z"), colour)
        .scaled(radius / 10);
}

Drawing rays(double radius, Colour colour, int count)
{
    Path wedges;
    // Wedge and gap each take half a step: 12 rays give steps of 30 degrees and wedges of 15.
    // Joined into one path, they share a single gradient.
    const double step = 360.0 / count;
    for (int i = 0; i < count; ++i)
        wedges =
            joined(wedges, polygon({{}, polar({}, radius, (i - 0.25) * step), polar({}, radius, (i + 0.25) * step)}));
    return Drawing{}.fill(wedges, radial({{0.45F, colour}, {1, colour.withAlpha(0)}}));
}

Drawing bothSides(const Drawing& half)
{
    // The original is added last, so it lies on top wherever the halves overlap.
    return half.mirrored().add(half);
}

} // namespace zunto::content::kit
