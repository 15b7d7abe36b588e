#pragma once

#include "content/movie/drawing.h"

#include <string_view>

namespace zunto::content {

/// Chunky letters or digits with a white rim, whose baseline lies on the origin. `size` is the height of the em.
Drawing toyLetters(std::string_view text, double size, Colour colour);

/// A word on a card about the origin, with the `marked` letter at its start or end in red.
Drawing wordCard(std::string_view word, Colour colour, char marked = 0, double width = 220);

} // namespace zunto::content
