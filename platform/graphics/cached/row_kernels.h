#pragma once

#include "platform/graphics/surface.h"

namespace zunto {

/// A straight walk through a block of pixels, in 65536ths of a pixel from the middle of its first one.
struct Walk {
    static constexpr int fractionBits = 16;

    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t stepX = 0;
    std::int32_t stepY = 0;
};

/// The inner loops of compositing, each over one row of pixels. Opacity and strength run from 0 to 255.
struct RowKernels {
    /// Lays `from` over `to`.
    void (*blend)(Pixel* to, const Pixel* from, int count, int opacity);
    /// Mixes in an opaque colour and keeps the alpha. The rows may be the same.
    void (*tint)(Pixel* to, const Pixel* from, int count, Pixel colour, int strength);
    /// Multiplies by the stencil's alpha.
    void (*cut)(Pixel* row, const Pixel* stencil, int count);
    /// Interpolates among the four pixels around each step of the walk, all of which must exist.
    void (*sample)(Pixel* to, int count, const Pixel* block, int stride, Walk walk);

    static const RowKernels& portable();
    /// Null on a processor without AVX2.
    static const RowKernels* avx2();
    static const RowKernels& fastest() { return avx2() ? *avx2() : portable(); }
};

} // namespace zunto
