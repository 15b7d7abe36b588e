/*
 * Builds a page by placing art on one layer, where each call lands in front of the earlier ones,
 * and supplies some drawings that stories share. Both actor and floater end in thing, which
 * numbers the tappable pieces and gets their sound cues from the pack that all of a book's pages
 * share.
 */
#include "content/stories/page.h"

#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/kit/shading.h"

namespace zunto::content {

Page::Page(Pack& pack, std::string text, const Drawing& backdrop) : text(std::move(text)), pack(pack)
{
    layer.clipTo(rectangle(kit::sceneBox(pageWidth))).place(backdrop);
}

Page& Page::prop(const Art& art, Point at)
{
    layer.place(art).at(at).passThrough();
    return *this;
}

Page& Page::thing(const Art& art, Point at, std::string_view effect, kit::Reaction reaction)
{
    layer.place(fmt::format("thing{}_TAP", ++things), kit::tappable(art, reaction, pack.cue(effect))).at(at);
    return *this;
}

// Each moves at a pace of its own, so that a crowd does not keep step.

Page& Page::actor(const Art& art, Point feet, std::string_view effect)
{
    // The shadow goes first so that it lies behind the feet.
    prop(kit::groundShadow(0.85 * art.bounds().width), feet);
    // The count is read before thing() raises it, so two actors that open a page get 52 and 59.
    return thing(kit::breathing(art, 52 + 7 * things), feet, effect, kit::Reaction::Hop);
}

Page& Page::floater(const Art& art, Point at, std::string_view effect)
{
    return thing(kit::floating(art, 9, 60 + 9 * things), at, effect);
}

Drawing place(kit::Scenery scenery)
{
    const Drawing scene = kit::scenery(scenery, pageWidth);
    const bool highSun = scenery == kit::Scenery::Meadow || scenery == kit::Scenery::Farm;
    // Lowering the scene by 70 bares a strip at the top, which the sky rectangle behind it fills.
    return highSun ? Drawing{}.fill(rectangle(kit::sceneBox(pageWidth)), palette::sky).add(scene.moved(0, 70)) : scene;
}

Drawing trail(const std::vector<Point>& points, Colour colour)
{
    // A dot is drawn once the curve is at least this far from the last one, so the starting point
    // gets none. The list of points must not be empty.
    constexpr double spacing = 24;
    const auto runs = curve(points).flattened(80);
    Drawing dots;
    Point last = points.front();
    for (const Point point : runs.front())
        if (distance(point, last) >= spacing)
            dots.fill(circle(last = point, 5), colour);
    return dots;
}

Drawing saying(const Drawing& what, double side)
{
    // The final move brings the tail's tip to the origin; a side of -1 mirrors the tail.
    const Point tip{-45 * side, 78};
    return kit::speechBubble({150, 104}, tip).add(what.fitted(Rect::centred({}, 118, 76))).moved(tip * -1);
}

} // namespace zunto::content
