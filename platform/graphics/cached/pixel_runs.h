#pragma once

#include "platform/graphics/surface.h"

namespace zunto {

/// A block of pixels as runs of one colour and runs of many. Drawn art is mostly the former, so this takes about a
/// third of the room of the pixels themselves, and what is transparent costs no time either.
class PixelRuns {
public:
    struct Run {
        int left;
        int count;
        const Pixel* pixels; ///< Only one, if it is `even`.
        bool even;
        bool opaque;
    };

    PixelRuns() = default;
    explicit PixelRuns(const Surface& source);

    const PixelBox& box() const { return extent; }
    /// Whether all of it is transparent.
    bool empty() const { return rows.empty(); }
    bool rowsAreAlike() const { return rows.back() == 0; }
    std::size_t bytes() const { return (words.capacity() + rows.capacity()) * sizeof(Pixel); }
    /// A part of it that is opaque, which is nearly all of it at the straight edge of a background.
    const PixelBox& opaque() const { return solid; }

    /// Visits what is not transparent of a stretch of one of its rows. It must not be empty.
    template <typename Visitor>
    void forEachRun(int y, int left, int right, Visitor visit) const
    {
        const Pixel* word = words.data() + rows[std::size_t(y - extent.top)];
        for (int x = extent.left; x < right;) {
            __builtin_prefetch(word + wordsAhead); // Each head tells where the next is, so none can be loaded early.
            const Pixel head = *word++;
            const int length = static_cast<int>(head >> flagBits);
            const bool even = head & evenFlag;
            const int from = std::max(x, left);
            if (const int count = std::min(x + length, right) - from; count > 0 && (!even || *word != 0))
                visit(Run{from, count, even ? word : word + (from - x), even, (head & opaqueFlag) != 0});
            word += even ? 1 : length;
            x += length;
        }
    }

private:
    static constexpr Pixel evenFlag = 1;
    static constexpr Pixel opaqueFlag = 2;
    static constexpr int flagBits = 2;
    static constexpr int wordsAhead = 192;

    /// Tells whether the row is opaque.
    bool addRow(const Pixel* row);

    PixelBox extent;
    PixelBox solid;
    std::vector<Pixel> words; ///< For each run its length and flags, and then its pixels.
    std::vector<std::uint32_t> rows; ///< Where each begins among the words. One like the last shares its words.
};

} // namespace zunto
