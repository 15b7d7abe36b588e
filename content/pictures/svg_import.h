#pragma once

#include "content/movie/drawing.h"

#include <string_view>

namespace zunto::content {

/// Reads an SVG document: paths, basic shapes, groups, `use`, transforms, clip paths, strokes, opacity and gradients,
/// styled by attributes or by `style`. What lies outside the view box is cut off. A group's opacity is handed down to
/// each of its figures.
/// Throws ContentError for anything that it would draw wrongly, such as text, filters, masks and dashes.
Drawing importSvg(std::string_view document);

} // namespace zunto::content
