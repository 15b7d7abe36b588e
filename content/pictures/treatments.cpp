/*
 * Makes new drawings from a given one, which stays unchanged. The shape treatments take one edge
 * from contour and fill or stroke it, with lineArt also going through the figures one by one. The
 * colour treatments all end in the recoloured that takes a function, which visits each fill and
 * stroke; the others supply a change worked out in hue, saturation and lightness. mainColour draws
 * the picture small and counts its pixels.
 */
#include "content/pictures/treatments.h"

#include "platform/graphics/plain_renderer.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zunto::content {
namespace {

constexpr Colour white = Colour::rgb(0xFFFFFF);
constexpr double greyBelow = 0.14; // Of chroma.

/// Hue in degrees; saturation and lightness in [0, 1].
struct Hsl {
    double hue = 0;
    double saturation = 0;
    double lightness = 0;

    // Near black and white even full saturation is hardly seen: at lightness 0.05 it gives a
    // chroma of 0.1, which counts as grey here.
    double chroma() const { return saturation * (1 - std::abs(2 * lightness - 1)); }
};

Hsl toHsl(Colour colour)
{
    const double red = colour.red / 255.0, green = colour.green / 255.0, blue = colour.blue / 255.0;
    const auto [low, high] = std::minmax({red, green, blue});
    const double chroma = high - low;
    // A grey has no hue, and going on would divide by zero.
    if (chroma == 0)
        return {.lightness = low};
    // Reds that lean to blue come out negative, such as -60 for magenta. toColour and the
    // remainder in recoloured both cope with that.
    const double sixths = high == red     ? (green - blue) / chroma
                          : high == green ? (blue - red) / chroma + 2
                                          : (red - green) / chroma + 4;
    return {60 * sixths, chroma / (1 - std::abs(high + low - 1)), (high + low) / 2};
}

Colour toColour(Hsl hsl, std::uint8_t alpha)
{
    const auto channel = [&](double phase) {
        // Counts in steps of 30 degrees. Adding 24, two full turns, keeps the value positive for
        // slightly negative hues, as fmod would otherwise return a negative one.
        const double k = std::fmod(phase + hsl.hue / 30 + 24, 12);
        const double value = hsl.lightness - hsl.chroma() / 2 * std::clamp(std::min(k - 3, 9 - k), -1.0, 1.0);
        return std::uint8_t(std::lround(255 * value));
    };
    return {channel(0), channel(8), channel(4), alpha};
}

/// Bends [0, 1] so that `from` lands on `to`, while both ends stay.
double bent(double value, double from, double to)
{
    // The test for equality comes first, so a `from` of 0 or 1 never divides by zero. With 0.5
    // moved to 0.8, 0.25 becomes 0.4 and 0.75 becomes 0.9.
    return value == from ? to : value < from ? value / from * to : 1 - (1 - value) / (1 - from) * (1 - to);
}

/// One colour that stands for a paint: of a gradient, its faintest.
Colour sampleOf(const Paint& paint)
{
    // With the faintest stop, a gradient that fades out counts as shading in lineArt, even if its
    // other end is opaque.
    return paint.stops.empty() ? paint.colour
                               : std::ranges::min(paint.stops, {}, [](auto stop) { return stop.colour.alpha; }).colour;
}

} // namespace

Drawing silhouette(const Drawing& drawing, Colour colour)
{
    return Drawing{}.fill(contour(drawing), colour);
}

Drawing outline(const Drawing& drawing, Colour colour, double width)
{
    return Drawing{}.stroke(contour(drawing), colour, width);
}

Drawing bordered(const Drawing& drawing, double width, Colour colour)
{
    // The line is centred on the edge, so twice the width leaves `width` outside. The drawing goes
    // on top and covers the inner half.
    return Drawing{}.fill(contour(drawing), colour, colour, 2 * width).add(drawing);
}

Drawing lineArt(const Drawing& drawing, Colour ink, double width)
{
    const Path edge = contour(drawing);
    const double detail = std::max(drawing.bounds().width, drawing.bounds().height) / 7;
    Drawing page;
    // White lies under everything, so places whose figures are left out below still come out
    // white.
    page.fill(edge, white);
    for (Figure figure : drawing.figures()) {
        const Colour colour = sampleOf(figure.fill ? figure.fill : figure.stroke.paint);
        const Rect box = figure.bounds();
        const bool small = std::max(box.width, box.height) < detail;
        const bool dark = toHsl(colour).lightness < 0.3;
        if (colour.alpha < 230 || (small && !dark))
            continue; // Shading and highlights.
        // A large figure's white also hides the lines of the figures beneath it, as its colour did
        // before.
        if (figure.fill)
            figure.fill = Paint::solid(small ? ink : white);
        // A small filled detail gets no line, which would make it fatter. One made of a stroke
        // alone keeps its line, in ink.
        figure.stroke = {.paint = small && figure.fill ? Paint{} : Paint::solid(ink), .width = float(0.6 * width)};
        page.add(std::move(figure));
    }
    return page.stroke(edge, ink, width);
}

Drawing recoloured(const Drawing& drawing, const std::function<Colour(Colour)>& change)
{
    std::vector<Figure> figures = drawing.figures();
    for (Figure& figure : figures) {
        for (Paint* paint : {&figure.fill, &figure.stroke.paint}) {
            if (paint->kind == Paint::Kind::Solid)
                paint->colour = change(paint->colour);
            for (Paint::Stop& stop : paint->stops)
                stop.colour = change(stop.colour);
        }
    }
    return Drawing{std::move(figures)};
}

Drawing recoloured(const Drawing& drawing, Colour from, Colour to)
{
    constexpr double likeHue = 28;
    const Hsl source = toHsl(from);
    const Hsl target = toHsl(to);
    return recoloured(drawing, [&](Colour colour) {
        const Hsl own = toHsl(colour);
        // The shortest way round the circle: from hue 10 to 350 is -20, not 340.
        const double turn = std::remainder(own.hue - source.hue, 360);
        if (own.chroma() < greyBelow || std::abs(turn) > likeHue)
            return colour;
        // Half the difference in hue is kept: with a turn of -20 and a target of 220, the result
        // is 210. Lightness is bent so that `from` lands on `to` while black and white stay.
        return toColour({target.hue + turn / 2, std::min(1.0, own.saturation * target.saturation / source.saturation),
                         bent(own.lightness, source.lightness, target.lightness)},
                        colour.alpha);
    });
}

Drawing recoloured(const Drawing& drawing, Colour to)
{
    return recoloured(drawing, mainColour(drawing), to);
}

Colour mainColour(const Drawing& drawing)
{
    struct Tally {
        int pixels = 0;
        Colour colour;
    };
    std::map<std::uint32_t, Tally> tallies; // Near colours count together, for the sake of gradients.
    // The mask keeps the top three bits of each channel, so 0xFF2010 and 0xE53A1F share a tally.
    // Pixels that are not fully opaque, such as soft edges, add nothing to the count.
    for (const std::uint32_t pixel : pictureOf(Shape{drawing.figures()}, 48, 48).pixels)
        if (Tally& tally = tallies[pixel & 0xE0E0E0]; pixel >> 24 == 0xFF)
            tally = {tally.pixels + 1, Colour::rgb(pixel)};
    const auto rank = [](const auto& entry) {
        // Pairs compare their first part first, so a tally of 5 red pixels beats one of 900 white
        // ones.
        return std::pair{toHsl(entry.second.colour).chroma() >= greyBelow, entry.second.pixels};
    };
    return std::ranges::max_element(tallies, {}, rank)->second.colour;
}

} // namespace zunto::content
