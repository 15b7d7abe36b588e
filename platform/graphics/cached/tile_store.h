#pragma once

#include "platform/graphics/cached/pixel_runs.h"

#include <list>

namespace zunto {

/// A painted part of a raster.
struct Tile {
    PixelRuns runs; ///< To copy from.
    Surface spread; ///< To sample from. It has pixels only once that was asked for, and never if the runs are empty.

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
    /// Spreads its runs out into plain pixels, unless that has been done.
    void spreadOut(Tile& tile);
    void drop(Tile& tile);

    /// Drops what has not been in recent use. Tiles that this frame may yet need go only somewhat beyond the budget,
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
