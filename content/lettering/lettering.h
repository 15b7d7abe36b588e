#pragma once

#include "content/lettering/faces.h"
#include "content/movie/drawing.h"

/// Text as art. All of these throw `ContentError` for a character that the face lacks.
namespace zunto::content {

/// A text whose line is centred on the origin, so that texts of one size share a baseline. `size` is the height of the
/// em, and "\n" breaks a line. For a lone letter in the very middle of something, take `.centred()` of it.
Drawing lettering(std::string_view text, double size, const Fill& fill, Face face = Face::Reading);
/// The same in the middle of a box, and smaller than `size` if it would not fit.
Drawing letteringIn(const Rect& box, std::string_view text, double size, const Fill& fill, Face face = Face::Reading);
/// Letters with a rim that stands out by `width` behind them.
Drawing rimmed(const Drawing& letters, const Fill& rim, double width);

/// A field for a game to write into. Its text is centred, and shrinks rather than overflow.
TextBox textField(const Rect& frame, double size, Colour colour, std::string text = "", Face face = Face::Reading);

void requireCharacters(std::string_view text, Face face);

} // namespace zunto::content
