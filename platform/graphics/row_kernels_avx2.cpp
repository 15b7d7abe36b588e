/*
 * Works along rows of 32-bit pixels in groups of eight, with alpha in the top byte and the colour
 * channels already multiplied by it. `load` and `store` mask a group that is not full, so a row of
 * any length stays within its bounds. The small steps are inlined into the kernels, and the
 * kernels are reached only through the table from `RowKernels::avx2`. That is null where the
 * processor or the platform lacks AVX2, so a caller has to test it.
 */
#include "platform/graphics/row_kernels.h"

#ifdef __x86_64__

#include <immintrin.h>

// Only the functions marked so use AVX2, so the program still starts on a processor without it.
#define AVX2_KERNEL [[gnu::target("avx2")]]
// Inlines only into a function that has the AVX2 target too, so these steps can be called from a
// kernel or another step but not from plain code.
#define AVX2_STEP [[gnu::target("avx2"), gnu::always_inline]] inline

namespace zunto {
namespace {

using Eight = __m256i;

/// A raster is seldom in the processor's cache, and its next rows lie right behind the present one.
constexpr int pixelsAhead = 512;

AVX2_STEP Eight lanes()
{
    return _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
}

AVX2_STEP Eight firstLanes(int count)
{
    // A count of 3 sets lanes 0, 1 and 2 and clears the rest. From 8 upwards all lanes are set.
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(count), lanes());
}

/// Eight pixels, or as many as are left of the row.
AVX2_STEP Eight load(const Pixel* from, int left)
{
    // The masked read gives zero in the lanes past the row and does not fault there, even if the
    // raster ends with the row.
    return left >= 8 ? _mm256_loadu_si256(reinterpret_cast<const Eight*>(from))
                     : _mm256_maskload_epi32(reinterpret_cast<const int*>(from), firstLanes(left));
}

AVX2_STEP void store(Pixel* to, int left, Eight pixels)
{
    if (left >= 8)
        _mm256_storeu_si256(reinterpret_cast<Eight*>(to), pixels);
    else
        _mm256_maskstore_epi32(reinterpret_cast<int*>(to), firstLanes(left), pixels);
}

/// Picks bytes within each half. The order is given from its last byte to its first; 0x80 picks zero.
AVX2_STEP Eight picked(Eight bytes, std::uint64_t upper, std::uint64_t lower)
{
    return _mm256_shuffle_epi8(bytes, _mm256_set_epi64x(upper, lower, upper, lower));
}

/// Each pixel's alpha, in both of its 16-bit halves.
AVX2_STEP Eight alphas(Eight pixels)
{
    return picked(pixels, 0x800F800F'800B800B, 0x80078007'80038003);
}

AVX2_STEP Eight productOver255(Eight a, Eight b)
{
    // Both factors must be 0 to 255. Adding 128 and taking 257/65536 rounds to the nearest: 100 *
    // 100 becomes 10128 and then 39, where 10000 / 255 is 39.2. The largest sum, 65153, still fits
    // in 16 unsigned bits.
    return _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(a, b), _mm256_set1_epi16(128)),
                              _mm256_set1_epi16(257));
}

// Even and odd bytes take turns in 16-bit lanes, so `factors` must hold its value in both halves
// of each pixel.
AVX2_STEP Eight scaled(Eight pixels, Eight factors)
{
    const Eight even = productOver255(_mm256_and_si256(pixels, _mm256_set1_epi16(255)), factors);
    const Eight odd = productOver255(_mm256_srli_epi16(pixels, 8), factors);
    return _mm256_or_si256(even, _mm256_slli_epi16(odd, 8));
}

AVX2_KERNEL void blend(Pixel* to, const Pixel* from, int count, int opacity)
{
    const Eight alphaBits = _mm256_set1_epi32(static_cast<int>(0xFF000000));
    const Eight factor = _mm256_set1_epi16(static_cast<short>(opacity));
    for (; count > 0; count -= 8, to += 8, from += 8) {
        // Near the end of the raster this address lies past it, which is harmless: a prefetch is a
        // hint and does not fault.
        _mm_prefetch(from + pixelsAhead, _MM_HINT_T0);
        Eight source = load(from, count);
        if (_mm256_testz_si256(source, source))
            continue;
        if (opacity != 255)
            source = scaled(source, factor);
        // Skipped only if all eight alphas are 255. The xor turns alpha into 255 - alpha, the
        // share of the target that stays.
        if (!_mm256_testc_si256(source, alphaBits))
            source = _mm256_adds_epu8(source, scaled(load(to, count), alphas(_mm256_xor_si256(source, alphaBits))));
        store(to, count, source);
    }
}

AVX2_KERNEL void flood(Pixel* row, int count, Pixel colour)
{
    const Eight source = _mm256_set1_epi32(static_cast<int>(colour));
    if (colour >> 24 == 255 && count >= 8) {
        for (int i = 0; i < count - 8; i += 8)
            store(row + i, 8, source);
        // The last eight are stored from the row's end and may overlap the group before: 20 pixels
        // are written from 0, 8 and 12. Only an opaque colour allows that, since a translucent one
        // would be blended twice.
        return store(row + count - 8, 8, source);
    }
    const Eight kept = _mm256_set1_epi16(static_cast<short>(~colour >> 24));
    for (; count > 0; count -= 8, row += 8)
        store(row, count, _mm256_adds_epu8(source, scaled(load(row, count), kept)));
}

AVX2_KERNEL void shade(Pixel* to, int count, const Ramp& given)
{
    // Stores through `to` cannot change a local copy, so its fields need not be read again for
    // each group.
    const Ramp ramp = given;
    const __m256 zero = _mm256_setzero_ps();
    const __m256 last = _mm256_set1_ps(static_cast<float>(ramp.last));
    for (__m256 i = _mm256_cvtepi32_ps(lanes()); count > 0; count -= 8, to += 8, i += 8) {
        // Rounding can take the sum just below zero, whose root would be NaN. With `zero` as the
        // second operand, a NaN becomes zero as well.
        const __m256 root = _mm256_sqrt_ps(_mm256_max_ps(ramp.root[0] + (ramp.root[1] + ramp.root[2] * i) * i, zero));
        const __m256 place = _mm256_min_ps(_mm256_max_ps(ramp.start + ramp.slope * i + root, zero), last);
        // Lanes past the row fetch a colour too, so the clamp to 0..last must hold for all eight.
        // The added half makes truncation round: 3.6 becomes 4.
        store(to, count,
              _mm256_i32gather_epi32(reinterpret_cast<const int*>(ramp.colours), _mm256_cvttps_epi32(place + 0.5F), 4));
    }
}

// Mixes within the source's own alpha. At strength 0 the source comes through unchanged; at 255
// only the colour is left, in the source's shape.
AVX2_KERNEL void tint(Pixel* to, const Pixel* from, int count, Pixel colour, int strength)
{
    const Eight colours = _mm256_set1_epi32(static_cast<int>(colour));
    const Eight taken = _mm256_set1_epi16(static_cast<short>(strength));
    const Eight kept = _mm256_set1_epi16(static_cast<short>(255 - strength));
    for (; count > 0; count -= 8, to += 8, from += 8) {
        const Eight source = load(from, count);
        store(to, count, _mm256_adds_epu8(scaled(source, kept), scaled(scaled(colours, alphas(source)), taken)));
    }
}

AVX2_KERNEL void cut(Pixel* row, const Pixel* stencil, int count)
{
    for (; count > 0; count -= 8, row += 8, stencil += 8)
        store(row, count, scaled(load(row, count), alphas(load(stencil, count))));
}

AVX2_STEP Eight pairAt(const Pixel* pixels)
{
    // Reads two pixels at once, so the block needs one to the right of each offset, even where its
    // weight is 0.
    return _mm256_broadcastq_epi64(_mm_loadu_si64(pixels));
}

/// For steps 0, 1, 4 and 5: the mix of the pixel at each offset with its right neighbour, in 64ths.
AVX2_STEP Eight mixAcross(const Pixel* block, const std::uint32_t* offsets, Eight weights)
{
    const Eight low = _mm256_blend_epi32(pairAt(block + offsets[0]), pairAt(block + offsets[1]), 0x0C);
    const Eight high = _mm256_blend_epi32(pairAt(block + offsets[4]), pairAt(block + offsets[5]), 0xC0);
    // Puts each channel of the left pixel beside the same one of the right. Their weights add up
    // to 64, so a sum is at most 255 * 64 = 16320 and fits in 16 signed bits.
    const Eight byChannel = picked(_mm256_blend_epi32(low, high, 0xF0), 0x0F0B0E0A'0D090C08, 0x07030602'05010400);
    return _mm256_maddubs_epi16(byChannel, weights);
}

AVX2_STEP Eight mixFour(const Pixel* block, int stride, const std::uint32_t* offsets, Eight across, Eight down)
{
    const Eight above = mixAcross(block, offsets, across);
    const Eight below = mixAcross(block + stride, offsets, across);
    // With 8000 above, 4000 below and `down` at 16384, which is one half, this gives 6000. Divided
    // by 64 and rounded, that is 94.
    const Eight mixed = _mm256_add_epi16(above, _mm256_mulhrs_epi16(_mm256_sub_epi16(below, above), down));
    return _mm256_mulhrs_epi16(mixed, _mm256_set1_epi16(32768 / 64));
}

/// The low half of a step's value, once for each channel: of steps 0, 1, 4 and 5, or of the others.
AVX2_STEP Eight firstFour(Eight values)
{
    return picked(values, 0x05040504'05040504, 0x01000100'01000100);
}

AVX2_STEP Eight otherFour(Eight values)
{
    return picked(values, 0x0D0C0D0C'0D0C0D0C, 0x09080908'09080908);
}

AVX2_STEP Eight firstSteps(std::int32_t start, std::int32_t step)
{
    return _mm256_add_epi32(_mm256_set1_epi32(start), _mm256_mullo_epi32(lanes(), _mm256_set1_epi32(step)));
}

AVX2_KERNEL void sample(Pixel* to, int count, const Pixel* block, int stride, Walk walk)
{
    Eight x = firstSteps(walk.x, walk.stepX);
    Eight y = firstSteps(walk.y, walk.stepY);
    const Eight strideX = _mm256_slli_epi32(_mm256_set1_epi32(walk.stepX), 3);
    const Eight strideY = _mm256_slli_epi32(_mm256_set1_epi32(walk.stepY), 3);
    // Multiplied as signed 16-bit halves: column 7 of row 3 with a stride of 100 gives 7 * 1 + 3 *
    // 100 = 307. Stride, column and row must therefore stay below 32768.
    const Eight columnAndRow = _mm256_set1_epi32(stride << 16 | 1);
    // The offsets of a whole stretch are worked out first: read back at once, they would stall the loads.
    constexpr int stretch = 256;
    alignas(Eight) std::uint32_t offsets[stretch];
    while (count > 0) {
        const int steps = std::min(count, stretch);
        Eight aheadX = x;
        Eight aheadY = y;
        for (int i = 0; i < steps; i += 8) {
            const Eight whole = _mm256_blend_epi16(_mm256_srli_epi32(aheadX, 16), aheadY, 0xAA);
            // Lanes past the end get offset 0, because `pairAt` reads without a mask and would
            // otherwise leave the block.
            store(offsets + i, 8, _mm256_and_si256(_mm256_madd_epi16(whole, columnAndRow), firstLanes(steps - i)));
            aheadX = _mm256_add_epi32(aheadX, strideX);
            aheadY = _mm256_add_epi32(aheadY, strideY);
        }
        for (int i = 0; i < steps; i += 8, to += 8, count -= 8) {
            // Times 255, plus 64: the weight in the upper byte and what it leaves of 64 in the lower.
            const Eight right = _mm256_mullo_epi16(_mm256_srli_epi16(x, 10), _mm256_set1_epi16(255));
            // A weight of 16 gives 16 * 255 + 64 = 0x1030, which is 16 for the right pixel and 48
            // for the left.
            const Eight across = _mm256_add_epi16(right, _mm256_set1_epi16(64));
            // Drops one bit of the fraction, so that it is never negative as a signed 16-bit
            // factor.
            const Eight down = _mm256_srli_epi16(y, 1);
            _mm_prefetch(block + offsets[i] + walk.ahead, _MM_HINT_T0);
            // Packing works within each 128-bit half. That is why one call mixes steps 0, 1, 4 and
            // 5 and the other 2, 3, 6 and 7: packed, they stand in order again.
            store(to, count,
                  _mm256_packus_epi16(mixFour(block, stride, offsets + i, firstFour(across), firstFour(down)),
                                      mixFour(block, stride, offsets + i + 2, otherFour(across), otherFour(down))));
            x = _mm256_add_epi32(x, strideX);
            y = _mm256_add_epi32(y, strideY);
        }
    }
}

} // namespace

const RowKernels* RowKernels::avx2()
{
    static constexpr RowKernels kernels{zunto::blend, zunto::flood, zunto::shade,
                                        zunto::tint,  zunto::cut,   zunto::sample};
    return __builtin_cpu_supports("avx2") ? &kernels : nullptr;
}

} // namespace zunto

#else

const zunto::RowKernels* zunto::RowKernels::avx2()
{
    return nullptr;
}

#endif
