#pragma once

#include "content/movie/drawing.h"

#include <string>
#include <string_view>
#include <vector>

/// Pictures by word, from the table words.txt and the folder drawings/. Everything here may be called on any thread.
namespace zunto::content {

/// The side of the square in which every picture is drawn.
constexpr double pictureSize = 128;

enum class Facing { Front, Left, Right };

/// The picture of a lower-case word ("cat", "ice cream"). Its square is centred on the origin.
/// Throws ContentError for a word without a picture.
const Drawing& picture(std::string_view word);
/// The picture with the middle of what is drawn on the origin, and its longer side `size` long.
Drawing picture(std::string_view word, double size);
/// The same, mirrored if it would face the other way.
Drawing picture(std::string_view word, double size, Facing facing);

bool hasPicture(std::string_view word);
Facing facingOf(std::string_view word);
/// Every word that has a picture, in alphabetical order.
std::vector<std::string> picturedWords();
/// The SVG document from which a word's picture is made.
std::string pictureSource(std::string_view word);

} // namespace zunto::content
