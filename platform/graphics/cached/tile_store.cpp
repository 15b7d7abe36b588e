#include "platform/graphics/cached/tile_store.h"

#include <span>

namespace zunto {
namespace {

std::size_t bytesOf(const Tile& tile)
{
    return sizeof tile + tile.pixels.capacity() * sizeof(Pixel);
}

std::span<const Pixel> rowOf(const Surface& surface, int y)
{
    return {surface.at(surface.box.left, y), static_cast<std::size_t>(surface.box.width())};
}

bool rowsAreAlike(const Surface& surface)
{
    const auto first = rowOf(surface, surface.box.top);
    for (int y = surface.box.top + 1; y < surface.box.bottom; ++y)
        if (!std::equal(first.begin(), first.end(), rowOf(surface, y).begin()))
            return false;
    return true;
}

PixelBox firstOpaqueRows(const Surface& surface)
{
    const auto opaque = [&](int y) {
        return std::ranges::all_of(rowOf(surface, y), [](Pixel pixel) { return pixel >= 0xFF000000; });
    };
    PixelBox rows = surface.box;
    while (rows.top < surface.box.bottom && !opaque(rows.top))
        ++rows.top;
    rows.bottom = rows.top;
    while (rows.bottom < surface.box.bottom && opaque(rows.bottom))
        ++rows.bottom;
    return rows;
}

} // namespace

void TileStore::keep(const Surface& painted, Tile*& slot)
{
    const PixelBox& box = painted.box;
    const int rows = rowsAreAlike(painted) ? 1 : box.height();
    Tile& tile = tiles.emplace_front();
    if (rows > 1 || std::ranges::any_of(rowOf(painted, box.top), std::identity{})) {
        tile.pixels.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(box.width()));
        for (int y = box.top; y < box.top + rows; ++y)
            tile.pixels.insert(tile.pixels.end(), rowOf(painted, y).begin(), rowOf(painted, y).end());
        tile.surface = {tile.pixels.data(), rows > 1 ? box.width() : 0, box};
        tile.opaque = firstOpaqueRows(tile.surface);
    }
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

void TileStore::drop(Tile& tile)
{
    held -= bytesOf(tile);
    *tile.slot = nullptr;
    tiles.erase(tile.place);
}

void TileStore::makeRoom()
{
    while (held > budget && (tiles.back().lastFrame + 1 < frame || held > 2 * budget))
        drop(tiles.back());
}

void TileStore::endFrame()
{
    while (held > budget)
        drop(tiles.back());
    ++frame;
}

} // namespace zunto
