#pragma once

#include "platform/graphics/surface.h"

#include <list>

namespace zunto {

/// A painted part of a raster.
struct Tile {
    /// Without pixels if all are transparent, and with a stride of 0 if all rows are alike.
    Surface surface;
    PixelBox opaque; ///< A band of rows that hide all beneath them.

    std::vector<Pixel> pixels;
    std::uint64_t lastFrame = 0;
    Tile** slot = nullptr; ///< Set to null when the tile is dropped.
    std::list<Tile>::iterator place;
};

/// Owns every tile, and drops those that have gone unused the longest once they outgrow a budget.
class TileStore {
public:
    void setBudget(std::size_t bytes) { budget = bytes; }
    std::size_t bytes() const { return held; }

    /// Copies the pixels into a new tile, and points the slot at it for as long as it lives.
    void keep(const Surface& painted, Tile*& slot);
    void use(Tile& tile);
    void drop(Tile& tile);

    /// Drops what has not been in recent use. Tiles that this frame may yet need go only beyond twice the budget,
    /// or a scene that is slightly too big would push out each tile just before its turn.
    void makeRoom();
    /// Brings the store within its budget.
    void endFrame();

private:
    std::list<Tile> tiles; ///< The most recently used first.
    std::size_t held = 0;
    std::size_t budget = 0;
    std::uint64_t frame = 0;
};

} // namespace zunto
