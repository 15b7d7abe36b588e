#pragma once

#include "content/movie/drawing.h"

#include <vector>

namespace zunto::content {

enum class Cut { Straight, Jigsaw };

/// One piece of a cut drawing. Its art and its edge have the middle of its cell as their origin.
struct Piece {
    Drawing art;
    Path edge;
    Point place; ///< Where that origin lies in the whole drawing.
};

/// Cuts the part of a drawing within `area` into a grid of pieces, listed row by row.
std::vector<Piece> cut(const Drawing& drawing, const Rect& area, int columns, int rows, Cut style = Cut::Jigsaw);

} // namespace zunto::content
