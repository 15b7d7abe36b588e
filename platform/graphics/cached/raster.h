#pragma once

#include "platform/graphics/cached/artwork.h"
#include "platform/graphics/cached/tile_store.h"

namespace zunto {

/// An artwork's pixels under one matrix. A large one is cut into tiles, which are painted when they are first needed,
/// so that only what has been on the screen costs time and memory. Each tile has one more row and column than its
/// share, for interpolation.
class Raster {
public:
    /// No side may be longer than this.
    static constexpr int maxSide = 32000;
    static constexpr int tileSide = 128; ///< Of a large raster's tiles.

    Raster(TileStore& store, Artwork artwork, const Matrix& matrix);
    Raster(const Raster&) = delete;
    ~Raster();

    /// From the artwork's space to the raster's pixels.
    const Matrix& matrix() const { return toPixels; }
    /// With a transparent rim.
    const PixelBox& box() const { return extent; }
    bool large() const { return grid.size() > 1; }
    bool holdsPixels() const;

    /// Counts the tiles that an area has as used by this frame, and tells whether they make all of it opaque.
    bool claim(const PixelBox& area);
    /// Paints the first row of tiles of the area that lacks any, and tells whether the area now lacks none.
    bool paintNextRow(const PixelBox& area);
    enum class Use { Copying, Sampling };
    /// Paints the tiles of an area that are missing, and tells whether all of the area is opaque. The tiles last
    /// until any raster is next prepared.
    bool prepare(const PixelBox& area, Use use);
    /// The tile of a prepared pixel, and the pixels that are its share.
    const Tile& tileAt(int x, int y) const { return *grid[indexOf(x, y)]; }
    PixelBox shareAt(int x, int y) const;

private:
    std::size_t indexOf(int x, int y) const
    {
        return std::size_t((y - extent.top) >> shift) * columns + std::size_t((x - extent.left) >> shift);
    }
    void paintMissing(const PixelBox& strip);

    TileStore& store;
    Artwork artwork;
    Matrix toPixels;
    PixelBox extent;
    int shift; ///< A tile's side is two to this power.
    std::size_t columns;
    std::vector<Tile*> grid;
};

} // namespace zunto
