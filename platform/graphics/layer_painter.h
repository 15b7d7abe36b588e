#pragma once

#include "platform/graphics/surface.h"

/// Whole pictures put together by Qt. The cached renderer has its own, faster loops, which are tested against these.
namespace zunto {

/// The matrix maps the image's pixels to the screen's.
void paintImage(const Surface& target, const Image& image, const Matrix& matrix);
/// Lays `source` over `target`, where their boxes meet.
void paintLayer(const Surface& target, const Surface& source, double opacity);
/// Keeps of `target` as much as `stencil` covers. The two have the same box.
void cutToStencil(const Surface& target, const Surface& stencil);
void paintTint(const Surface& target, Tint tint);

} // namespace zunto
