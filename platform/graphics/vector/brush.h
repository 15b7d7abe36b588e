#pragma once

#include "platform/graphics/vector/scanner.h"

namespace zunto {

/// Lays a paint over the covered pixels, which must lie in the target. `matrix` maps the paint's shape to them.
void brush(const Surface& target, const Coverage& coverage, const Paint& paint, const Matrix& matrix);

} // namespace zunto
