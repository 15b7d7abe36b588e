/*
 * Does the arithmetic of compositing in plain C++, two channels at a time, on colours that are
 * already multiplied by their alpha. `sample` interpolates pixels out of a block, and the other
 * kernels tint, cut or lay rows of them; each works through `scaled` or `between`, and callers
 * reach them through the table at the end.
 */
#include "platform/graphics/cached/row_kernels.h"

namespace zunto {
namespace {

// Two channels are worked on at once, each with a spare byte above it.
constexpr Pixel evenBytes = 0x00FF00FF;

Pixel scaled(Pixel pixel, Pixel factor)
{
    // 200 scaled by 128 gives 25600 + 128 = 25728; adding its high byte, 100, makes 25828, whose
    // high byte is 100, as 25600 / 255 rounds to. The largest sum, 65407, cannot carry into the
    // channel above.
    const auto pair = [factor](Pixel channels) {
        const Pixel product = (channels & evenBytes) * factor + 0x00800080;
        return (product + (product >> 8 & evenBytes)) >> 8 & evenBytes;
    };
    return pair(pixel) | pair(pixel >> 8) << 8;
}

/// The weight of `b` runs from 0 to 256.
Pixel between(Pixel a, Pixel b, Pixel weight)
{
    const auto pair = [weight](Pixel from, Pixel to) {
        return ((from & evenBytes) * (256 - weight) + (to & evenBytes) * weight + 0x00800080) >> 8 & evenBytes;
    };
    return pair(a, b) | pair(a >> 8, b >> 8) << 8;
}

void blend(Pixel* to, const Pixel* from, int count, int opacity)
{
    for (int i = 0; i < count; ++i) {
        const Pixel source = opacity == 255 ? from[i] : scaled(from[i], opacity);
        if (source >> 24 == 255)
            to[i] = source;
        else if (source != 0)
            to[i] = source + scaled(to[i], ~source >> 24);
    }
}

void tint(Pixel* to, const Pixel* from, int count, Pixel colour, int strength)
{
    for (int i = 0; i < count; ++i)
        to[i] = scaled(from[i], 255 - strength) + scaled(scaled(colour, from[i] >> 24), strength);
}

void cut(Pixel* row, const Pixel* stencil, int count)
{
    for (int i = 0; i < count; ++i)
        row[i] = scaled(row[i], stencil[i] >> 24);
}

void sample(Pixel* to, int count, const Pixel* block, int stride, Walk walk)
{
    for (int i = 0; i < count; ++i, walk.x += walk.stepX, walk.y += walk.stepY) {
        const Pixel* above = block + (walk.y >> Walk::fractionBits) * stride + (walk.x >> Walk::fractionBits);
        const Pixel* below = above + stride;
        const Pixel across = walk.x >> 8 & 255;
        to[i] = between(between(above[0], above[1], across), between(below[0], below[1], across), walk.y >> 8 & 255);
    }
}

} // namespace

const RowKernels& RowKernels::portable()
{
    // Unqualified, these names would find the struct's own pointers instead of the functions.
    static constexpr RowKernels kernels{zunto::blend, zunto::tint, zunto::cut, zunto::sample};
    return kernels;
}

} // namespace zunto
