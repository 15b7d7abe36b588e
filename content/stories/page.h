#pragma once

#include "content/kit/scenery.h"
#include "content/kit/tappable.h"
#include "content/pack/pack.h"
#include "content/pictures/standing.h"

namespace zunto::content {

/// A page's picture is this wide, lies about the origin, and stands on the bottom of the screen.
/// Every screen shows what lies within 410 units of its middle and below y = -55.
inline constexpr double pageWidth = 1152;

/// One page of a story: its text, and its picture from the back to the front.
class Page {
public:
    Page(Pack& pack, std::string text, const Drawing& backdrop);

    /// Part of the picture, which taps go through.
    Page& prop(const Art& art, Point at = {});
    /// Something that reacts to a tap, with an effect of the library.
    Page& thing(const Art& art, Point at, std::string_view effect, kit::Reaction reaction = kit::Reaction::Wiggle);
    /// Somebody who stands on a shadow, breathes, and hops when tapped.
    Page& actor(const Art& art, Point feet, std::string_view effect);
    /// Somebody who floats, and wiggles when tapped.
    Page& floater(const Art& art, Point at, std::string_view effect);

    std::string text;
    ClipBuilder layer;

private:
    Pack& pack;
    int things = 0;
};

/// A scenery as wide as a page, and low enough for its sun to show below the text.
Drawing place(kit::Scenery scenery);
/// A dotted line through the points: the way that something has come.
Drawing trail(const std::vector<Point>& points, Colour colour = Colour::rgb(0xFFFFFF));
/// A speech bubble with a picture in it, whose tail points at the origin.
Drawing saying(const Drawing& what, double side = 1);

} // namespace zunto::content
