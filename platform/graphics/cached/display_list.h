#pragma once

#include "platform/graphics/cached/raster_cache.h"

#include <span>

namespace zunto {

struct Node;

/// A sprite, or a group: the items that follow it are put together apart, cut to its stencil, and then laid down.
struct DisplayItem {
    std::uint64_t key = 0; ///< The same in every frame for the same part of the same node.
    std::uint64_t within = 0; ///< Tells the group that it is in, and whether in its stencil.
    PixelBox box; ///< It draws nothing outside.
    Finish finish;
    Showing showing; ///< Without a raster in a group.
    std::size_t contents = 0; ///< How many of the following items are a group's picture,
    std::size_t stencil = 0; ///< and how many after those are its stencil.

    bool isGroup() const { return !showing.sprite.raster; }
    std::size_t length() const { return 1 + contents + stencil; }
};

/// What one frame shows, from the bottom up.
class DisplayList {
public:
    /// Replaces the items by those of the tree that touch the screen. `view` maps the root's parent to the screen.
    void build(const Node& root, const Matrix& view, const PixelBox& screen, RasterCache& cache,
               const DisplayList& before);

    std::span<const DisplayItem> items() const { return list; }
    /// Null if there is none.
    const DisplayItem* find(std::uint64_t key) const;

private:
    std::vector<DisplayItem> list;
    std::vector<std::pair<std::uint64_t, std::size_t>> places; ///< Sorted by key.
};

} // namespace zunto
