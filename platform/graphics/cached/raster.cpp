/*
 * Keeps an artwork's pixels as a grid of tiles, whose slots stay null until something asks for
 * their area. Both prepare and paintNextRow look for gaps one row of tiles at a time and have
 * paintMissing fill them, while claim just looks at what is there. The tiles themselves are kept
 * in a shared store, which must outlive the raster because the destructor hands them back.
 */
#include "platform/graphics/cached/raster.h"

namespace zunto {
namespace {

constexpr std::size_t largestInOnePiece = 480 * 480;
/// A piece is painted whole, and each edge of an outline costs a step for every row and column that it spans in it, so
/// a thin piece must not reach far off the screen.
constexpr int longestInOnePiece = 1024;
constexpr int tileShift = 7;
static_assert(1 << tileShift == Raster::tileSide);
// A side of 32768 is more than any raster in one piece can have, so its grid has a single slot.
constexpr int onePieceShift = 15;

PixelBox withOverlap(const PixelBox& share)
{
    return {share.left, share.top, share.right + 1, share.bottom + 1};
}

} // namespace

// The grid's size comes from indexOf, which reads the extent, shift and columns, so these must
// stay declared before it. A box of 500 by 480 has 240000 pixels, over the limit of 230400, so it
// gets 4 columns and 4 rows: 3 * 4 + 3 + 1 = 16 null slots.
Raster::Raster(TileStore& store, Artwork subject, const Matrix& matrix)
    : store(store), artwork(std::move(subject)), toPixels(matrix),
      extent(PixelBox::around(matrix.map(artwork.bounds())).grown(1)),
      shift(extent.area() > largestInOnePiece || std::max(extent.width(), extent.height()) > longestInOnePiece
                ? tileShift
                : onePieceShift),
      columns(std::size_t((extent.width() - 1) >> shift) + 1), grid(indexOf(extent.right - 1, extent.bottom - 1) + 1)
{
}

Raster::~Raster()
{
    for (Tile* tile : grid)
        if (tile)
            store.drop(*tile);
}

bool Raster::holdsPixels() const
{
    return std::ranges::any_of(grid, std::identity{});
}

PixelBox Raster::shareAt(int x, int y) const
{
    // Tiles are counted from the extent's corner, not from zero: with a left edge of -10 and a
    // shift of 7, x = 200 lies in the tile from 118 to 246.
    const int left = extent.left + ((x - extent.left) >> shift << shift);
    const int top = extent.top + ((y - extent.top) >> shift << shift);
    return {left, top, std::min(left + (1 << shift), extent.right), std::min(top + (1 << shift), extent.bottom)};
}

bool Raster::prepare(const PixelBox& area, Use use)
{
    store.makeRoom();
    const PixelBox wanted = area & extent;
    // Nothing is drawn outside the extent, so an area that reaches beyond it cannot be opaque.
    bool opaque = wanted == area;
    for (int y = wanted.top; y < wanted.bottom; y = shareAt(wanted.left, y).bottom) {
        // This spans from the first gap to the last, so tiles between them that exist already are
        // painted over again on the easel, but not stored twice.
        PixelBox missing;
        for (int x = wanted.left; x < wanted.right; x = shareAt(x, y).right)
            if (!grid[indexOf(x, y)])
                missing = missing | shareAt(x, y);
        if (!missing.empty())
            paintMissing(missing);
        for (int x = wanted.left; x < wanted.right; x = shareAt(x, y).right) {
            Tile& tile = *grid[indexOf(x, y)];
            store.use(tile);
            if (use == Use::Sampling)
                store.spreadOut(tile);
            opaque = opaque && tile.opaque.contains(shareAt(x, y) & wanted);
        }
    }
    return opaque;
}

bool Raster::claim(const PixelBox& area)
{
    const PixelBox wanted = area & extent;
    bool opaque = wanted == area;
    for (int y = wanted.top; y < wanted.bottom; y = shareAt(wanted.left, y).bottom) {
        for (int x = wanted.left; x < wanted.right; x = shareAt(x, y).right) {
            Tile* tile = grid[indexOf(x, y)];
            if (tile)
                store.use(*tile);
            // A missing tile is not painted here and simply makes the answer false.
            opaque = opaque && tile && tile->opaque.contains(shareAt(x, y) & wanted);
        }
    }
    return opaque;
}

bool Raster::paintNextRow(const PixelBox& area)
{
    store.makeRoom();
    const PixelBox wanted = area & extent;
    bool painted = false;
    for (int y = wanted.top; y < wanted.bottom; y = shareAt(wanted.left, y).bottom) {
        PixelBox missing;
        for (int x = wanted.left; x < wanted.right; x = shareAt(x, y).right)
            if (!grid[indexOf(x, y)])
                missing = missing | shareAt(x, y);
        if (missing.empty())
            continue;
        // A second row with gaps ends the call, which leaves it for the next one; the search goes
        // on after painting just to learn whether there is such a row.
        if (painted)
            return false;
        paintMissing(missing);
        painted = true;
    }
    return true;
}

/// Neighbours are painted in one go, since each painting walks the artwork's outlines anew.
void Raster::paintMissing(const PixelBox& strip)
{
    // The easel is one row and column larger than the strip, so that the last tile has its overlap
    // as well.
    const Surface easel = store.easel(withOverlap(strip));
    artwork.paint(easel, toPixels);
    for (int x = strip.left; x < strip.right; x = shareAt(x, strip.top).right)
        if (Tile*& slot = grid[indexOf(x, strip.top)]; !slot)
            store.keep(easel.within(withOverlap(shareAt(x, strip.top))), slot);
}

} // namespace zunto
