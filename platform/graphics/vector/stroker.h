#pragma once

#include "platform/graphics/vector/polylines.h"

namespace zunto {

/// How far a stroke's paint can lie from its path.
double reachOf(const Stroke& stroke);

/// Replaces `outline` by runs whose inside, by non-zero winding, is what the stroke covers along `lines`.
void outlineStroke(const Polylines& lines, const Stroke& stroke, double tolerance, Polylines& outline);

} // namespace zunto
