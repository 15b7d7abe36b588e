#pragma once

#include "platform/graphics/cached/display_list.h"

#include <optional>
#include <unordered_map>

namespace zunto {

/// Puts display items together into pixels.
///
/// The screen is cut into square cells. Where the bottom of a cell's stack of items stays the same from frame to
/// frame, as a scene under a dimmer does while confetti falls over it, the cell keeps that bottom put together, and
/// only what lies over it is laid again.
class Compositor {
public:
    /// Takes in the items of the next frame, before its areas are painted.
    void beginFrame(std::span<const DisplayItem> items, const PixelBox& screen);
    /// Replaces every pixel of the target, which lies within the screen.
    void paint(const Surface& target, Pixel background);
    /// Forgets what the cells keep.
    void clear() { cells.clear(); }

    static constexpr int cellSide = 32;

private:
    /// The bottom of one cell's stack, put together.
    struct Cell {
        std::uint64_t base = 0; ///< Tells what lies beneath: the background, or the item that hides the rest.
        std::uint64_t stack = 0; ///< Tells which items, and how they looked.
        std::size_t count = 0; ///< Of the items that it holds.
        int lastUsed = 0;
        std::vector<Pixel> pixels;
    };

    struct Entry {
        std::size_t at; ///< In the items.
        std::uint64_t signature;
        bool unchanged; ///< Looks as it did in the last frame.
    };

    /// What a cell takes from what it keeps, and what it keeps anew.
    struct CellPlan {
        PixelBox box;
        std::size_t from = 0; ///< The first of the band's items to draw.
        const Cell* kept = nullptr; ///< To put back first.
        std::optional<std::size_t> keepAt; ///< Before drawing the band's item there, the cell is kept.
        std::size_t steady = 0; ///< How many of the items that touch it are unchanged, from the bottom.
        std::uint64_t steadySignature = 0;
        std::size_t steadyEnd = 0;
    };

    void paintBand(const Surface& band, std::optional<std::size_t> cover, Pixel background);
    CellPlan planCell(const PixelBox& box, std::size_t start, std::uint64_t base);
    void restore(const Surface& target, const Cell& cell);
    void keep(const Surface& target, const CellPlan& plan, std::uint64_t base);
    void drawEntries(const Surface& target, std::size_t from, std::size_t to);
    void drawItem(const Surface& target, std::size_t at);
    void draw(const Surface& target, std::span<const DisplayItem> items, std::size_t depth);
    void drawGroup(const Surface& target, std::span<const DisplayItem> group, std::size_t depth);
    Surface blankLayer(const PixelBox& box, std::size_t depth);
    PixelBox cellBox(int x, int y) const;
    Cell* cellAt(int x, int y);

    std::span<const DisplayItem> items;
    std::vector<Entry> entries; ///< The items that are not inside a group, from the bottom up.
    std::vector<Entry> inBand; ///< Those that touch the band being painted.
    std::vector<CellPlan> plans;
    std::unordered_map<std::uint64_t, std::uint64_t> lastSignatures; ///< By key.
    PixelBox screen;
    int frame = 0;
    std::vector<Cell> cells; ///< Row by row.
    std::size_t keptCells = 0;
    std::vector<std::vector<Pixel>> layers; ///< One for each depth of grouping.
};

} // namespace zunto
