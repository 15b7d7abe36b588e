#pragma once

#include "content/movie/drawing.h"

namespace zunto::content::shell {

/// Cuts each drawing into a few layers, from the bottom up, so that what several drawings have in common is a layer
/// of its own. A movie holds equal layers once, and the icons of one game differ in little more than a letter.
std::vector<std::vector<Drawing>> sharedLayers(const std::vector<Drawing>& drawings);

} // namespace zunto::content::shell
