#include "content/kit/icon_frame.h"

#include "content/kit/button.h"
#include "content/kit/shading.h"

#include <numbers>

namespace zunto::content::kit {
namespace {

using namespace palette;

constexpr double rimWidth = 13;
constexpr double viewCorner = 31;
constexpr Rect tileBox = Rect::centred({}, iconSide, iconSide);
constexpr Rect viewBox = Rect::centred({0, -3}, iconSide - 2 - 2 * rimWidth, iconSide - 6 - 2 * rimWidth);

struct OnRim {
    Point at;
    double heading; ///< Along the rim, clockwise, in degrees.
};

/// Points spread evenly along the middle of the rim, clockwise from the left end of its top.
std::vector<OnRim> alongRim(int count)
{
    const Rect box = viewBox.grown(rimWidth / 2);
    const double radius = viewCorner + rimWidth / 2;
    const double across = box.width - 2 * radius;
    const double down = box.height - 2 * radius;
    const double bend = std::numbers::pi * radius / 2;
    const double whole = 2 * (across + down) + 4 * bend;
    // The four sides in turn, each a straight stretch and then the corner after it.
    const Point corners[]{{box.right() - radius, box.y + radius},
                          {box.right() - radius, box.bottom() - radius},
                          {box.x + radius, box.bottom() - radius},
                          {box.x + radius, box.y + radius}};
    std::vector<OnRim> points;
    for (int k = 0; k < count; ++k) {
        double left = whole * k / count;
        for (int side = 0; side < 4; ++side) {
            const double straight = side % 2 == 0 ? across : down;
            const double heading = 90.0 * side;
            const Point end = polar(corners[side], radius, heading - 90);
            if (left < straight) {
                points.push_back({end - polar({}, straight - left, heading), heading});
                break;
            }
            left -= straight;
            if (left < bend || side == 3) {
                const double turned = std::min(left / bend, 1.0) * 90;
                points.push_back({polar(corners[side], radius, heading - 90 + turned), heading + turned});
                break;
            }
            left -= bend;
        }
    }
    return points;
}

Fill rimPaint(IconKind kind)
{
    switch (kind) {
    case IconKind::Game: return white;
    case IconKind::Song: return linear(lighter(purple, 0.1), darker(purple, 0.2));
    case IconKind::Story: return linear(darker(red, 0.1), darker(red, 0.35));
    case IconKind::Dictionary: return linear(teal, darker(teal, 0.25));
    case IconKind::FlashCards: return linear(orange, darker(orange, 0.2));
    case IconKind::Tracing: return linear(green, darker(green, 0.25));
    case IconKind::Colouring:
        return linear({{0, red}, {0.2F, orange}, {0.4F, yellow}, {0.6F, green}, {0.8F, blue}, {1, purple}}, {0, 0},
                      {1, 1});
    case IconKind::Dots: return linear(pink, darker(pink, 0.2));
    }
    return white;
}

/// What lies on the rim: notes, a line to follow, dots, a card below. Nothing for a plain rim.
Drawing rimPattern(IconKind kind)
{
    Drawing pattern;
    switch (kind) {
    case IconKind::Song:
        for (const OnRim& place : alongRim(14))
            pattern.add(glyph(Glyph::Music, white.withAlpha(0.85)).fitted(10).moved(place.at));
        break;
    case IconKind::Tracing:
        for (const OnRim& place : alongRim(30)) {
            const Point half = polar({}, 3.2, place.heading);
            pattern.stroke(line({place.at - half, place.at + half}), white, 3.4);
        }
        break;
    case IconKind::Dots:
        for (const OnRim& place : alongRim(22))
            pattern.fill(circle(place.at, 3.4), white);
        break;
    case IconKind::FlashCards: // The card below shows its edge along the bottom and the right.
        pattern.stroke(rectangle(viewBox.grown(rimWidth - 4.5), viewCorner + rimWidth - 4.5), white, 2.4);
        break;
    default: break;
    }
    return pattern;
}

/// Figures whose width and height come to less than `smallest` are left out.
Drawing framed(const Drawing& view, double smallest, IconKind kind)
{
    const Path window = rectangle(viewBox, viewCorner);
    Drawing tile;
    tile.fill(rectangle(tileBox, 44), ink.withAlpha(0.2));
    tile.fill(holed(rectangle(viewBox.grown(rimWidth), viewCorner + rimWidth), window), rimPaint(kind));
    tile.add(rimPattern(kind));

    // A catalog holds hundreds of icons, so only what reaches the edge is clipped.
    const Rect safe = viewBox.grown(-10);
    for (Figure figure : view.figures()) {
        const Rect reach = figure.bounds();
        if (reach.width + reach.height < smallest)
            continue;
        if (!safe.contains(reach.origin()) || !safe.contains({reach.right(), reach.bottom()}))
            figure.clips.push_back(window);
        tile.add(std::move(figure));
    }
    return tile.stroke(window, white, kind == IconKind::Game ? 1.5 : 2.5);
}

Drawing withMotif(Drawing tile, const Drawing& motif)
{
    return tile.add(motif.fitted(iconFace));
}

/// Pages seen from a little above, with lines in place of text. They lie about the origin, 150 wide.
Drawing openBook(Colour colour)
{
    const Colour cover = darker(colour, 0.3);
    Drawing book;
    book.fill(svgPath("M0 6Q-38-8-75 0V40Q-38 32 0 46Q38 32 75 40V0Q38-8 0 6Z"), darker(cover, 0.25));
    book.fill(svgPath("M0 2Q-36-12-72-4V34Q-36 26 0 40Q36 26 72 34V-4Q36-12 0 2Z"), cover);
    for (const double side : {-1.0, 1.0}) {
        const auto at = [side](double x, double y) { return Point{side * x, y}; };
        const std::vector<Point> page{at(0, -2), at(30, -10), at(68, -8), at(68, 28), at(30, 24), at(0, 34)};
        book.fill(polygon(page, 3),
                  linear(white, darker(cream, 0.06), {side > 0 ? 0.0 : 1.0, 0.5}, {side > 0 ? 1.0 : 0.0, 0.5}));
        for (int row = 0; row < 3; ++row)
            book.stroke(line({at(12, 6.0 + 8 * row), at(56, 2.0 + 8 * row)}), lighter(colour, 0.45), 2.6);
    }
    return book.stroke(line({{0, -1}, {0, 33}}), darker(cover, 0.3), 2.4);
}

/// A cover's spine down the left of the view and the edges of its pages down the right.
Drawing bookBinding(Colour colour)
{
    Drawing binding;
    const Rect spine{viewBox.x, viewBox.y, 24, viewBox.height};
    binding.fill(rectangle(spine), linear(darker(colour, 0.35), colour, {0, 0.5}, {1, 0.5}));
    for (const double y : {spine.y + 22, spine.bottom() - 22})
        binding.stroke(line({{spine.x + 4, y}, {spine.right() - 4, y}}), lighter(colour, 0.5), 2.5);
    binding.stroke(line({{spine.right(), spine.y}, {spine.right(), spine.bottom()}}), darker(colour, 0.5), 2);
    for (int edge = 0; edge < 3; ++edge) {
        const double x = viewBox.right() - 4 - 4 * edge;
        binding.stroke(line({{x, viewBox.y + 6}, {x, viewBox.bottom() - 6}}), white.withAlpha(0.85), 1.6);
    }
    Drawing clipped; // To the rounded corners of the view.
    for (Figure figure : binding.figures()) {
        figure.clips.push_back(rectangle(viewBox, viewCorner));
        clipped.add(std::move(figure));
    }
    return clipped;
}

} // namespace

Drawing iconFrame(Colour colour, IconKind kind)
{
    Drawing view;
    view.fill(rectangle(viewBox), radial(lighter(colour, 0.78), lighter(colour, 0.18), {0.5, 0.48}, 0.72));
    view.add(rays(135, white.withAlpha(0.26)));
    view.add(sparkle(9).moved(-66, -66)).add(sparkle(6).moved(70, -54)).add(sparkle(7).moved(66, 62));
    return framed(view, 0, kind);
}

Drawing iconFrame(Scenery place, IconKind kind)
{
    const Drawing view = scenery(place, sceneHeight + 20).scaled(viewBox.height / sceneHeight).moved(viewBox.centre());
    return framed(view, 30, kind); // Behind a motif, the sky, the land and the largest things tell the place.
}

Drawing iconEmblem(IconKind kind)
{
    if (kind == IconKind::Song)
        return button(Glyph::Music, purple).scaled(0.48).moved(-72, -72);
    return {};
}

Drawing icon(const Drawing& motif, Colour colour, IconKind kind)
{
    return withMotif(iconFrame(colour, kind), motif).add(iconEmblem(kind));
}

Drawing icon(const Drawing& motif, Scenery place, IconKind kind)
{
    return withMotif(iconFrame(place, kind), motif).add(iconEmblem(kind));
}

Drawing bookIcon(const Drawing& picture, Colour colour)
{
    Drawing motif = openBook(colour).moved(0, 58);
    return icon(motif.add(picture.fitted(Rect::centred({0, -6}, 116, 104))), colour, IconKind::Dictionary);
}

Drawing storyIcon(const Drawing& heroes, Scenery place)
{
    Drawing tile = iconFrame(place, IconKind::Story);
    tile.add(bookBinding(darker(red, 0.2))); // Every story is bound alike, so that a child knows a book by its cover.
    return withMotif(tile, heroes);
}

} // namespace zunto::content::kit
