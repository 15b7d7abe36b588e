#pragma once

#include "content/movie/drawing.h"

#include <string>
#include <string_view>

namespace zunto::content {

/// Reads an SVG document: paths, basic shapes, groups, `use`, transforms, clip paths, strokes, opacity and gradients,
/// styled by attributes or by `style`. What lies outside the view box is cut off. A group's opacity is handed down to
/// each of its figures.
/// Throws ContentError for anything that it would draw wrongly, such as text, filters, masks and dashes.
Drawing importSvg(std::string_view document);

struct SvgPart {
    std::string id; ///< Empty if the element has none.
    Drawing drawing;
};

/// The same, with each of the document's top elements as a drawing of its own, from the bottom up.
std::vector<SvgPart> importSvgParts(std::string_view document);

} // namespace zunto::content
