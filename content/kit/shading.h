#pragma once

#include "content/kit/palette.h"
#include "content/movie/drawing.h"

/// How light falls in this picture book: from the upper left. Whatever is drawn with these belongs with the rest.
namespace zunto::content::kit {

/// The paint of a flat thing: a little lighter above.
Fill painted(Colour colour);
/// A soft round body: light above, with a crescent of shade at the lower right.
Drawing shaded(const Path& outline, Colour colour);
/// `shaded`, with a darker rim and a highlight, like a sweet. For things to touch.
Drawing glossy(const Path& outline, Colour colour);
/// The soft shadow under something that stands on the origin.
Drawing groundShadow(double width);
/// A light that fades out to the radius, about the origin.
Drawing glow(double radius, Colour colour);
/// A four-pointed glint about the origin.
Drawing sparkle(double radius, Colour colour = palette::white);
/// Wedges of light about the origin that fade out to the radius.
Drawing rays(double radius, Colour colour, int count = 12);
/// One half of something with its mirror image across x = 0.
Drawing bothSides(const Drawing& half);

} // namespace zunto::content::kit
