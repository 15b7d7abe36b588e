#include "platform/graphics/cached/tile_store.h"

namespace zunto {
namespace {

std::size_t bytesOf(const Tile& tile)
{
    return sizeof tile + tile.runs.bytes() + tile.pixels.capacity() * sizeof(Pixel);
}

} // namespace

Surface TileStore::easel(const PixelBox& box)
{
    easelPixels.clear();
    easelPixels.resize(box.area());
    return {easelPixels.data(), box.width(), box};
}

void TileStore::keep(const Surface& painted, Tile*& slot)
{
    Tile& tile = tiles.emplace_front(PixelRuns{painted});
    tile.opaque = tile.runs.opaque();
    tile.lastFrame = frame;
    tile.slot = &slot;
    tile.place = tiles.begin();
    slot = &tile;
    held += bytesOf(tile);
}

void TileStore::use(Tile& tile)
{
    tile.lastFrame = frame;
    tiles.splice(tiles.begin(), tiles, tile.place);
}

void TileStore::spreadOut(Tile& tile)
{
    if (tile.runs.empty())
        return;
    held -= bytesOf(tile);
    const PixelBox box = tile.runs.box();
    const int rows = tile.runs.rowsAreAlike() ? 1 : box.height();
    tile.pixels.resize(std::size_t(rows) * std::size_t(box.width()));
    tile.spread = {tile.pixels.data(), rows > 1 ? box.width() : 0, box};
    for (int y = box.top; y < box.top + rows; ++y) {
        tile.runs.forEachRun(y, box.left, box.right, [&](const PixelRuns::Run& run) {
            if (run.even)
                std::fill_n(tile.spread.at(run.left, y), run.count, *run.pixels);
            else
                std::copy_n(run.pixels, run.count, tile.spread.at(run.left, y));
        });
    }
    tile.runs = {};
    held += bytesOf(tile);
}

void TileStore::drop(Tile& tile)
{
    held -= bytesOf(tile);
    *tile.slot = nullptr;
    tiles.erase(tile.place);
}

void TileStore::makeRoom()
{
    // What a recent frame used may well come back, as the steps of an animation do; what none has used for sixty
    // frames, a second of steady motion, is less likely to.
    constexpr std::uint64_t lately = 60;
    while (held > budget / 5 * 3 && tiles.back().lastFrame < frame)
        drop(tiles.back());
    while (held > budget / 5 * 2 && tiles.back().lastFrame + lately < frame)
        drop(tiles.back());
    // A scene that is too big loses what it has just painted. Otherwise each tile would go shortly before its turn.
    while (held > budget)
        drop(tiles.front());
}

} // namespace zunto
