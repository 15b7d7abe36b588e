#pragma once

#include "platform/graphics/cached/pixel_runs.h"

#include <list>

namespace zunto {

/// A painted part of a raster. It is held as runs until it is first sampled, and spread out from then on. If all of it
/// is transparent, it is neither.
struct Tile {
    PixelRuns runs;
    Surface spread; ///< With a stride of 0 if all rows are alike.
    PixelBox opaque; ///< A part that hides all beneath it.

    std::vector<Pixel> pixels;
    std::uint64_t lastFrame = 0;
    Tile** slot = nullptr; ///< Set to null when the tile is dropped.
    std::list<Tile>::iterator place;
};

/// Owns every tile. Those that the present frame uses may fill the whole budget; the others are dropped well before
/// that, the longest unused first.
class TileStore {
public:
    void setBudget(std::size_t bytes) { budget = bytes; }
    std::size_t bytes() const { return held; }

    /// Transparent pixels on which to paint new tiles. They last until the next call.
    Surface easel(const PixelBox& box);
    /// Copies the pixels into a new tile, and points the slot at it for as long as it lives.
    void keep(const Surface& painted, Tile*& slot);
    void use(Tile& tile);
    /// Spreads its runs out into plain pixels, unless that has been done.
    void spreadOut(Tile& tile);
    void drop(Tile& tile);

    void beginFrame() { ++frame; }
    /// Brings the store within its budget.
    void makeRoom();

private:
    std::list<Tile> tiles; ///< The most recently used first.
    std::vector<Pixel> easelPixels; ///< Kept, since fresh memory from the system is slow at its first touch.
    std::size_t held = 0;
    std::size_t budget = 0;
    std::uint64_t frame = 0;
};

} // namespace zunto
