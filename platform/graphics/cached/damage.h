#pragma once

#include "platform/graphics/cached/display_list.h"

namespace zunto {

/// Where on the screen two frames may differ, as boxes that do not overlap, in rows from the top.
std::vector<PixelBox> damageBetween(const DisplayList& before, const DisplayList& after, const PixelBox& screen);
/// The same, for the pictures that so many items from the bottom of each give, in whole groups.
std::vector<PixelBox> damageBetween(const DisplayList& before, std::size_t beforeItems, const DisplayList& after,
                                    std::size_t afterItems, const PixelBox& screen);

} // namespace zunto
