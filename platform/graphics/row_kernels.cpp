/*
 * Plain loops that paint one row of premultiplied pixels at a time, gathered in a table of
 * function pointers so that a caller can swap them for faster ones. They work pixel by pixel on
 * the arithmetic of single pixels and keep no state.
 */
#include "platform/graphics/row_kernels.h"

namespace zunto {
namespace {

void blend(Pixel* to, const Pixel* from, int count, int opacity)
{
    for (int i = 0; i < count; ++i) {
        const Pixel source = opacity == 255 ? from[i] : scaled(from[i], opacity);
        // Opaque pixels replace and empty ones change nothing, so only the rest need the mixing.
        if (source >> 24 == 255)
            to[i] = source;
        else if (source != 0)
            to[i] = over(source, to[i]);
    }
}

void flood(Pixel* row, int count, Pixel colour)
{
    for (int i = 0; i < count; ++i)
        row[i] = colour >> 24 == 255 ? colour : over(colour, row[i]);
}

void shade(Pixel* to, int count, const Ramp& ramp)
{
    for (int i = 0; i < count; ++i)
        to[i] = ramp.at(i);
}

void tint(Pixel* to, const Pixel* from, int count, Pixel colour, int strength)
{
    for (int i = 0; i < count; ++i)
        to[i] = tinted(from[i], colour, strength);
}

void cut(Pixel* row, const Pixel* stencil, int count)
{
    for (int i = 0; i < count; ++i)
        row[i] = scaled(row[i], stencil[i] >> 24);
}

void sample(Pixel* to, int count, const Pixel* block, int stride, Walk walk)
{
    for (int i = 0; i < count; ++i, walk.x += walk.stepX, walk.y += walk.stepY) {
        // An x of 0x18000 is 1.5 pixels: column 1, with a weight of 128 out of 256 for column 2.
        // The right and lower neighbours are read even at weight 0.
        const Pixel* above = block + (walk.y >> Walk::fractionBits) * stride + (walk.x >> Walk::fractionBits);
        const Pixel* below = above + stride;
        const Pixel across = walk.x >> 8 & 255;
        to[i] = between(between(above[0], above[1], across), between(below[0], below[1], across), walk.y >> 8 & 255);
    }
}

} // namespace

const RowKernels& RowKernels::portable()
{
    // The order must follow the members of the struct. Unqualified names would mean those members
    // here, not the functions.
    static constexpr RowKernels kernels{zunto::blend, zunto::flood, zunto::shade,
                                        zunto::tint,  zunto::cut,   zunto::sample};
    return kernels;
}

} // namespace zunto
