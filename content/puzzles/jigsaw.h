#pragma once

#include "content/movie/drawing.h"

#include <vector>

namespace zunto::content {

/// One piece of a picture puzzle. The piece and its outline share one box, so that a piece that snaps onto its
/// outline lies exactly in its gap; both have the top left corner of that box as their origin.
struct Cutting {
    Drawing piece;
    Drawing outline;
    Drawing bare; ///< The piece without its border, as it looks once it is in.
    Point place; ///< Of the box's top left corner, in the picture.
};

/// Cuts the square of that side about the origin into 2, 3, 4 or 5 pieces: in a row, two by two, or three over two.
std::vector<Cutting> cutUp(const Drawing& picture, double side, int count, Colour gap);

} // namespace zunto::content
