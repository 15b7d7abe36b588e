/*
 * Builds still drawings from short paths, gradients and strokes. Figures are added from back to
 * front, so the order of the calls decides what covers what. Stripes, snow and shadow run past the
 * outline they lie on and are then clipped to it. The functions share no state, and y grows
 * downwards, so a summit has a negative y.
 */
#include "content/kit/landscape.h"

#include "content/kit/shading.h"

namespace zunto::content::kit {

using namespace palette;

Drawing cloud(int form, Colour colour)
{
    constexpr std::array outlines{
        "M-78 45C-118 45-120-6-80-8C-82-38-48-48-30-30C-18-62 44-60 48-16C66-28 88-16 86 2C118 4 116 45 84 45Z",
        "M-86 40C-116 40-116 2-86 2C-84-20-60-26-46-16C-40-48 6-52 20-24C42-44 76-28 74-2C116-10 122 40 86 40Z",
        "M-70 42C-108 42-104-4-68-2C-70-56 8-64 22-20C44-34 68-18 66 4C104 0 106 42 72 42Z"};
    // The cast to unsigned before the remainder keeps the index in range for any form: 3 gives the
    // first outline again, and a negative number wraps round to a valid one.
    const Path outline = svgPath(outlines[unsigned(form) % outlines.size()]);
    return Drawing{}.fill(outline, linear({{0.45F, colour}, {1, mix(colour, lighter(blue, 0.45), 0.26)}}));
}

Drawing sun()
{
    Drawing whole = glow(140, lighter(yellow, 0.88));
    for (int i = 0; i < 12; ++i)
        whole.stroke(line({polar({}, 62, i * 30), polar({}, i % 2 ? 70 : 76, i * 30)}), lighter(yellow, 0.2), 9);
    return whole.fill(circle({}, 50), radial(lighter(yellow, 0.6), yellow, {0.4, 0.35}, 0.7));
}

Drawing moon()
{
    Drawing whole = glow(130, cream.withAlpha(0.35));
    whole.fill(svgPath("M10-49A50 50 0 1 0 46 21A42 42 0 0 1 10-49Z"), linear(cream, lighter(yellow, 0.4)),
               lighter(yellow, 0.6), 3);
    const Colour crater = darker(yellow, 0.1).withAlpha(0.3);
    return whole.fill(circle({-30, -4}, 6), crater)
        .fill(circle({-12, 28}, 8), crater)
        .fill(circle({12, 38}, 4), crater);
}

Drawing planet(Colour colour, bool ringed)
{
    const Path globe = circle({}, 50);
    Drawing surface;
    if (ringed) {
        surface.stroke(svgPath("M-55-24Q0-8 55-24M-55 22Q0 40 55 22"), lighter(colour, 0.4).withAlpha(0.6), 9);
    } else {
        for (const auto& [at, radius] : {std::pair{Point{-18, -16}, 11.0}, {{22, 6}, 8}, {{-6, 26}, 7}, {{16, -30}, 5}})
            surface.fill(circle(at, radius), linear(darker(colour, 0.25), darker(colour, 0.05)));
    }
    Drawing ball = shaded(globe, colour).add(surface.clipped(globe));
    if (!ringed)
        return ball;
    const Colour dust = lighter(yellow, 0.5);
    Drawing whole;
    // The full ring goes behind the ball, then its lower half is stroked again in front, so that
    // it seems to pass round. The tilt comes last and keeps both halves in line.
    whole.stroke(ellipse({}, 82, 19), darker(dust, 0.12), 8).add(ball);
    return whole.stroke(svgPath("M-82 0A82 19 0 0 0 82 0"), dust, 8).rotated(-18);
}

Drawing rainbow()
{
    Drawing bow;
    double radius = 250;
    for (const Colour colour : {red, orange, yellow, green, sky, purple}) {
        Path band = arc({}, radius, 180, 360);
        radius -= 15;
        // Even-odd filling cuts the smaller half disc out of the larger. The inner edge lies half
        // a unit inside the next band's radius, so neighbours overlap and no gap shows: red runs
        // from 250 to 234.5, and orange starts at 235.
        band = joined(band.close(), arc({}, radius - 0.5, 180, 360).close());
        band.evenOdd = true;
        bow.fill(band, lighter(colour, 0.4));
    }
    return bow;
}

Drawing hill(double width, double height, Colour colour)
{
    const Path unit = svgPath("M-50 0C-32-8-24-100 0-100C24-100 32-8 50 0Z");
    return Drawing{}.fill(unit.transformed(Matrix::scaling(width / 100, height / 100)),
                          linear(lighter(colour, 0.2), colour));
}

Drawing mountain(double width, double height, Colour colour)
{
    // Drawn 200 wide and 100 high, hence the divisors at the end. The top curve joins two points
    // at -94 with its control at -106, which puts the summit at -100.
    const Path peak = svgPath("M-100 0Q-50-40-12-94Q0-106 12-94Q50-40 100 0Z");
    Drawing faces;
    faces.fill(svgPath("M-50-110H50V-58Q34-50 24-64Q14-46 2-62Q-12-48-20-66Q-34-52-50-60Z"), lighter(colour, 0.85));
    faces.fill(svgPath("M4-104Q16-70 6-52Q26-30 20 0H104V-104Z"), darker(colour, 0.4).withAlpha(0.14));
    Drawing whole;
    whole.fill(peak, linear(colour, lighter(colour, 0.35))).add(faces.clipped(peak));
    return whole.scaled(width / 200, height / 100);
}

Drawing rock(Colour colour)
{
    Drawing stone;
    stone.fill(svgPath("M-44-6C-44-30-24-50 0-50C26-50 40-30 45-8Q45 2 0 2Q-44 2-44-6Z"),
               linear(lighter(colour, 0.35), darker(colour, 0.08), {0.3, 0}, {0.7, 1}));
    stone.stroke(svgPath("M-28-26Q-20-39-6-41"), white.withAlpha(0.45), 4);
    return stone.fill(circle({18, -16}, 3.5), darker(colour, 0.15)).fill(circle({27, -22}, 2), darker(colour, 0.15));
}

Drawing wave(double width, double depth, Colour colour)
{
    constexpr double period = 96;
    // Scallops on each side of the middle, enough to pass the edge: a width of 400 gives int(2.08)
    // + 1 = 3, so the surface runs from -288 to 288 before the clip cuts it at -200 and 200.
    const int crests = int(width / period / 2) + 1;
    Path surface;
    surface.moveTo({-crests * period, 0});
    for (double x = -crests * period; x < crests * period; x += period)
        surface.cubicTo({x + 26, 20}, {x + period - 26, 20}, {x + period, 0});
    Path body = surface;
    body.lineTo({crests * period, depth}).lineTo({-crests * period, depth}).close();

    Drawing water;
    water.fill(body, linear(lighter(colour, 0.25), colour)).stroke(surface, lighter(colour, 0.85), 6);
    // The 3 above the surface is half the width of the foam line, whose upper half would otherwise
    // be cut off.
    return water.clipped(rectangle({-width / 2, -3, width, depth + 3}));
}

} // namespace zunto::content::kit
