#pragma once

#include "platform/graphics/surface.h"
#include "runtime/movie/shape.h"

/// Turns outlines into smooth-edged pixels. Each matrix maps into the screen's pixels.
namespace zunto {

/// The box that all of a shape's paint stays within, mitres and square caps included.
Rect inkBounds(const Shape& shape);
/// The same with the figures whose paint is transparent.
Rect silhouetteBounds(const Shape& shape);

void paintShape(const Surface& target, const Shape& shape, const Matrix& matrix);
/// Paints every fill and stroke opaque, whatever its paint.
void paintSilhouette(const Surface& target, const Shape& shape, const Matrix& matrix);
void paintSilhouette(const Surface& target, const Path& path, const Matrix& matrix);

} // namespace zunto
