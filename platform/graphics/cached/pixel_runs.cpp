/*
 * Packs a block of pixels into runs, row by row, and notes one opaque rectangle in it. A row that
 * repeats the one above shares its words, and any other goes to addRow, which joins neighbouring
 * grains into runs. Each run is a head word with its length and flags, followed by one pixel if it
 * is even or else by all its pixels.
 */
#include "platform/graphics/cached/pixel_runs.h"

#include <cstring>

namespace zunto {
namespace {

/// Runs begin only at multiples of this, which makes them few and quick to find.
constexpr int grain = 16;

bool isOpaque(Pixel pixel)
{
    return pixel >= 0xFF000000;
}

struct Grain {
    bool even;
    bool opaque;

    // The OR and the AND of the pixels agree just when all are equal, and the AND has a top byte
    // of 255 just when each pixel has.
    static Grain of(const Pixel* pixels, int count)
    {
        Pixel some = 0;
        Pixel all = ~Pixel{};
        for (int i = 0; i < count; ++i) {
            some |= pixels[i];
            all &= pixels[i];
        }
        return {some == all, isOpaque(all)};
    }
};

/// Without the pixels at either end that are not opaque, unless none is.
std::pair<int, int> opaqueStretch(const Pixel* row, int width)
{
    const int left = int(std::find_if(row, row + width, isOpaque) - row);
    while (left < width && !isOpaque(row[width - 1]))
        --width;
    return {left < width ? left : 0, width};
}

} // namespace

PixelRuns::PixelRuns(const Surface& source) : extent(source.box)
{
    rows.reserve(std::size_t(extent.height()));
    words.reserve(extent.area() / 2);
    // The middle row alone sets the left and right sides of the solid box, and a row counts
    // towards it if it is opaque between them.
    const auto [left, right] = opaqueStretch(source.at(extent.left, (extent.top + extent.bottom) / 2), extent.width());
    bool opaque = false;
    for (int y = extent.top; y < extent.bottom; ++y) {
        const Pixel* row = source.at(extent.left, y);
        if (y > extent.top && std::memcmp(row, row - source.stride, std::size_t(extent.width()) * sizeof(Pixel)) == 0) {
            // The flag `opaque` still holds the answer for the row above, which is right for an
            // equal one.
            rows.push_back(rows.back());
        } else {
            rows.push_back(static_cast<std::uint32_t>(words.size()));
            opaque = addRow(row) || std::all_of(row + left, row + right, isOpaque);
        }
        // Only adjoining rows are added, since a union across a gap would take in rows that are
        // not opaque.
        if (opaque && (solid.empty() || solid.bottom == y))
            solid = solid | PixelBox{extent.left + left, y, extent.left + right, y + 1};
    }
    // A single even run of zeros, shared by all rows, means that nothing shows; clearing the rows
    // is what makes empty() true.
    if (words.size() == 2 && words.front() & evenFlag && words.back() == 0)
        *this = {};
    words.shrink_to_fit();
}

bool PixelRuns::addRow(const Pixel* row)
{
    const int width = extent.width();
    const auto grainAt = [&](int x) {
        return x + grain <= width ? Grain::of(row + x, grain) : Grain::of(row + x, width - x); // The first is unrolled.
    };
    bool opaque = true;
    Grain next = grainAt(0);
    for (int left = 0, right = 0; left < width; left = right) {
        Grain kind = next;
        do {
            kind.opaque = kind.opaque && next.opaque;
            right = std::min(right + grain, width);
        } while (right < width && (next = grainAt(right)).even == kind.even && (!kind.even || row[right] == row[left]));
        // A row of 40 pixels in one opaque colour becomes the head 40 << 2 | 1 | 2 = 163 and a
        // single pixel.
        words.push_back(Pixel(right - left) << flagBits | (kind.even ? evenFlag : 0) | (kind.opaque ? opaqueFlag : 0));
        if (kind.even)
            words.push_back(row[left]);
        else
            words.insert(words.end(), row + left, row + right);
        opaque = opaque && kind.opaque;
    }
    return opaque;
}

} // namespace zunto
