#pragma once

#include "platform/graphics/cached/display_list.h"

namespace zunto {

/// Puts display items together into pixels.
class Compositor {
public:
    /// Replaces every pixel of the target.
    void paint(const Surface& target, std::span<const DisplayItem> items, Pixel background);

private:
    void draw(const Surface& target, std::span<const DisplayItem> items, std::size_t depth);
    void drawGroup(const Surface& target, std::span<const DisplayItem> group, std::size_t depth);
    Surface blankLayer(const PixelBox& box, std::size_t depth);

    std::vector<std::vector<Pixel>> layers; ///< One for each depth of grouping.
};

} // namespace zunto
