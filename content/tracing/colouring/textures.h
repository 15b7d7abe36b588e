#pragma once

#include "content/tracing/colouring/line_drawing.h"

/// Looks for a region other than a flat colour. Each keeps within the region's area.
namespace zunto::content {

/// The suggested colour with dots, stars, hearts or diamonds, in turn by the region's number.
Drawing patterned(const LineDrawing::Region& region, int number);
/// Scribbled in, with the paper showing through between the strokes.
Drawing crayoned(const LineDrawing::Region& region, Colour colour);

} // namespace zunto::content
