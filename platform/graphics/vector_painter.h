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
void paintImage(const Surface& target, const Image& image, const Matrix& matrix);

/// Lays `source` over `target`, where their boxes meet.
void paintLayer(const Surface& target, const Surface& source, double opacity);
/// Keeps of `target` as much as `stencil` covers. The two have the same box.
void cutToStencil(const Surface& target, const Surface& stencil);
void paintTint(const Surface& target, Tint tint);

} // namespace zunto
