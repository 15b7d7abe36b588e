#pragma once

#include "content/movie/drawing.h"

#include <functional>

/// What can be made of any drawing. Each result lies exactly where the drawing does.
namespace zunto::content {

/// The edge of everything that is drawn at least half opaque, as one path with its holes.
Path contour(const Drawing& drawing);

/// The drawing's shape in one flat colour, which may be translucent.
Drawing silhouette(const Drawing& drawing, Colour colour = {});
/// A line round the drawing's shape, with nothing inside.
Drawing outline(const Drawing& drawing, Colour colour, double width);
/// The drawing on a border, like a sticker. It then stands out from any scenery.
Drawing bordered(const Drawing& drawing, double width, Colour colour = Colour::rgb(0xFFFFFF));
/// The drawing as a page of a colouring book: white areas within lines. Small dark details, such as eyes, stay solid.
Drawing lineArt(const Drawing& drawing, Colour ink, double width);

/// The drawing with every colour, of fills, strokes and gradients, put through `change`.
Drawing recoloured(const Drawing& drawing, const std::function<Colour(Colour)>& change);
/// The drawing with the colours of about the hue of `from` moved as `from` moves to `to`. Shading is kept, and so are
/// other hues, whites, greys and blacks: a red car becomes a blue one with the same windows and tyres.
Drawing recoloured(const Drawing& drawing, Colour from, Colour to);
/// The same, from the drawing's main colour.
Drawing recoloured(const Drawing& drawing, Colour to);
/// The commonest colour, greys aside if it has any other.
Colour mainColour(const Drawing& drawing);

} // namespace zunto::content
