#include "content/kit/icon_frame.h"

#include "content/kit/shading.h"

namespace zunto::content::kit {
namespace {

using namespace palette;

constexpr Rect tileBox = Rect::centred({}, iconSide, iconSide);
constexpr Rect viewBox = Rect::centred({0, -3}, iconSide - 18, iconSide - 22);

/// Figures whose width and height come to less than `smallest` are left out.
Drawing framed(const Drawing& view, double smallest)
{
    const Path window = rectangle(viewBox, 34);
    Drawing tile;
    tile.fill(rectangle(tileBox, 44), ink.withAlpha(0.2));
    tile.fill(rectangle(viewBox.grown(8), 42), white);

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
    return tile.stroke(window, white, 1.5);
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
        figure.clips.push_back(rectangle(viewBox, 34));
        clipped.add(std::move(figure));
    }
    return clipped;
}

} // namespace

Drawing iconFrame(Colour colour)
{
    Drawing view;
    view.fill(rectangle(viewBox), radial(lighter(colour, 0.78), lighter(colour, 0.18), {0.5, 0.48}, 0.72));
    view.add(rays(135, white.withAlpha(0.26)));
    view.add(sparkle(9).moved(-66, -66)).add(sparkle(6).moved(70, -54)).add(sparkle(7).moved(66, 62));
    return framed(view, 0);
}

Drawing iconFrame(Scenery place)
{
    const Drawing view = scenery(place, sceneHeight + 20).scaled(viewBox.height / sceneHeight).moved(viewBox.centre());
    return framed(view, 30); // Behind a motif, the sky, the land and the largest things tell the place.
}

Drawing icon(const Drawing& motif, Colour colour)
{
    return withMotif(iconFrame(colour), motif);
}

Drawing icon(const Drawing& motif, Scenery place)
{
    return withMotif(iconFrame(place), motif);
}

Drawing bookIcon(const Drawing& picture, Colour colour)
{
    Drawing motif = openBook(colour).moved(0, 58);
    return icon(motif.add(picture.fitted(Rect::centred({0, -6}, 116, 104))), colour);
}

Drawing storyIcon(const Drawing& heroes, Scenery place)
{
    Drawing tile = iconFrame(place);
    tile.add(bookBinding(darker(bright(int(place)), 0.1))); // Each place has a cover of its own colour.
    return withMotif(tile, heroes);
}

} // namespace zunto::content::kit
