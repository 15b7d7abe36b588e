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

} // namespace zunto::content::kit
