#pragma once

#include "content/movie/art.h"
#include "runtime/ports/image_decoder.h"

/// Contact sheets: many pictures with their captions in one image, to look over by eye.
namespace zunto::content {

struct Cell {
    std::string caption;
    Drawing picture;
    Rect view; ///< What is shown of the picture; if it is empty, all.
};

Image contactSheet(const std::vector<Cell>& cells);

/// The frames of a clip, or an even choice of them if it has many, all in one view. A clip of one frame is watched
/// for two seconds instead.
std::vector<Cell> frameCells(const Art& clip);
/// Each named child of a clip by itself, hidden or not.
std::vector<Cell> childCells(const Art& clip);
/// The child at a path of names with "/" between them. Throws `ContentError` if there is none.
Art childAt(const Art& clip, std::string_view path);

} // namespace zunto::content
