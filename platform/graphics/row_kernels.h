#pragma once

#include "platform/graphics/pixel.h"

#include <algorithm>
#include <cmath>

namespace zunto {

/// A straight walk through a block of pixels, in 65536ths of a pixel from the middle of its first one.
struct Walk {
    static constexpr int fractionBits = 16;

    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t stepX = 0;
    std::int32_t stepY = 0;
    /// From a pixel of this walk to one that a later walk will need. A slanting walk is a riddle to the processor's own
    /// look-ahead, and waiting for memory would take most of the time.
    std::ptrdiff_t ahead = 0;
};

/// A gradient along a row. Pixel i has the colour at start + slope i + sqrt(root[0] + root[1] i + root[2] i^2).
struct Ramp {
    const Pixel* colours = nullptr;
    int last = 0; ///< The last colour's index. The first and last colours carry on beyond the ends.
    float start = 0;
    float slope = 0;
    float root[3] = {};

    Pixel at(int pixel) const
    {
        const auto i = static_cast<float>(pixel);
        const float place = start + slope * i + std::sqrt(std::max(0.0F, root[0] + (root[1] + root[2] * i) * i));
        return colours[static_cast<int>(std::min(std::max(0.0F, place), static_cast<float>(last)) + 0.5F)];
    }
};

/// The inner loops of painting, each over one row of pixels. Opacity and strength run from 0 to 255.
struct RowKernels {
    /// Lays `from` over `to`.
    void (*blend)(Pixel* to, const Pixel* from, int count, int opacity);
    /// Lays one colour over the row.
    void (*flood)(Pixel* row, int count, Pixel colour);
    void (*shade)(Pixel* to, int count, const Ramp& ramp);
    /// Mixes in an opaque colour and keeps the alpha. The rows may be the same.
    void (*tint)(Pixel* to, const Pixel* from, int count, Pixel colour, int strength);
    /// Multiplies by the stencil's alpha.
    void (*cut)(Pixel* row, const Pixel* stencil, int count);
    /// Interpolates among the four pixels around each step of the walk, all of which must exist.
    void (*sample)(Pixel* to, int count, const Pixel* block, int stride, Walk walk);

    static const RowKernels& portable();
    /// Null on a processor without AVX2.
    static const RowKernels* avx2();
    static const RowKernels& fastest()
    {
        static const RowKernels& best = avx2() ? *avx2() : portable();
        return best;
    }
};

} // namespace zunto
