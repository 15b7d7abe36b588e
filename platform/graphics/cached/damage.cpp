/*
 * Finds where two display lists differ by walking both from the bottom up and marking the boxes of
 * items that were changed, added, removed or put in another order. The marks fall on a grid of
 * square cells, which is then read back as one box for each unbroken run of marked cells in a row.
 */
#include "platform/graphics/cached/damage.h"

namespace zunto {
namespace {

/// The screen in square cells, each of which is repainted as a whole or not at all.
class Cells {
public:
    explicit Cells(const PixelBox& screen)
        : screen(screen), columns((screen.width() + side - 1) / side), rows((screen.height() + side - 1) / side),
          marked(static_cast<std::size_t>(columns * rows))
    {
    }

    void mark(const PixelBox& area)
    {
        // Cells count from the screen's top left corner, and cutting to the screen first keeps the
        // indices inside the grid.
        const PixelBox box = (area & screen).moved(-screen.left, -screen.top);
        if (box.empty())
            return;
        // Ends are rounded up: a box from 30 to 65 fills the cells from 30 / 32 = 0 up to, but not
        // including, (65 + 31) / 32 = 3.
        for (int row = box.top / side; row * side < box.bottom; ++row)
            std::fill(rowAt(row) + box.left / side, rowAt(row) + (box.right + side - 1) / side, true);
    }

    std::vector<PixelBox> boxes()
    {
        std::vector<PixelBox> runs;
        for (int row = 0; row < rows; ++row) {
            const auto begin = rowAt(row);
            const auto end = rowAt(row + 1);
            for (auto first = std::find(begin, end, true); first != end;) {
                const auto last = std::find(first, end, false);
                const PixelBox run{int(first - begin) * side, row * side, int(last - begin) * side, (row + 1) * side};
                // The last cells may reach past the screen: a width of 100 gives four cells, or
                // 128 pixels, so the run is cut back.
                runs.push_back(run.moved(screen.left, screen.top) & screen);
                first = std::find(last, end, true);
            }
        }
        return runs;
    }

private:
    static constexpr int side = 32;

    std::vector<char>::iterator rowAt(int row) { return marked.begin() + std::ptrdiff_t{row} * columns; }

    PixelBox screen;
    int columns;
    int rows;
    std::vector<char> marked;
};

/// A group's box follows from its items, which answer for their own changes.
bool looksTheSame(const DisplayItem& a, const DisplayItem& b)
{
    return a.within == b.within && a.finish == b.finish && a.showing.sprite == b.showing.sprite &&
           (a.isGroup() || a.box == b.box);
}

} // namespace

std::vector<PixelBox> damageBetween(const DisplayList& before, const DisplayList& after, const PixelBox& screen)
{
    return damageBetween(before, before.items().size(), after, after.items().size(), screen);
}

std::vector<PixelBox> damageBetween(const DisplayList& before, std::size_t beforeItems, const DisplayList& after,
                                    std::size_t afterItems, const PixelBox& screen)
{
    Cells cells{screen};
    // An item is spared if it is unchanged and still lies above all the spared ones that it lay above.
    const DisplayItem* unaccounted = before.items().data();
    const DisplayItem* const beforeEnd = unaccounted + beforeItems;
    const auto markUpTo = [&](const DisplayItem* end) {
        for (; unaccounted < end; ++unaccounted)
            cells.mark(unaccounted->box);
    };
    for (const DisplayItem& item : after.items().first(afterItems)) {
        const DisplayItem* old = before.find(item.key);
        // With A B C before and A C B after, A is spared, C is found beyond B and so marks B's old
        // box, and B, which now lies behind the pointer, is marked at its new one.
        if (old && old >= unaccounted && old < beforeEnd && looksTheSame(*old, item)) {
            markUpTo(old);
            ++unaccounted;
        } else {
            cells.mark(item.box);
        }
    }
    // Old items above the last spared one are gone or changed, so the places where they stood need
    // painting too.
    markUpTo(beforeEnd);
    return cells.boxes();
}

} // namespace zunto
