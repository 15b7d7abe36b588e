/*
 * Fills two equal rows with random pixels, runs a drawing kernel on one in its portable form and
 * on the other in its AVX2 form, then compares the rows channel by channel. The portable result is
 * the yardstick, and a difference of one level is allowed for rounding. The fixed seed gives each
 * run the same pixels.
 */
#include "platform/graphics/row_kernels.h"
#include "runtime/base/random.h"

#include <gtest/gtest.h>

#include <functional>

namespace zunto {
namespace {

/// Stretches of transparent, opaque and mixed pixels, as pictures have them.
std::vector<Pixel> randomPixels(Random& random, int count)
{
    std::vector<Pixel> pixels;
    for (int kind = 0; std::ssize(pixels) < count;) {
        // The kind can change only at a multiple of 16 pixels. Kind 0 gives alpha 0, kind 1 gives
        // 255, and kind 2 draws a new alpha for each pixel.
        kind = pixels.size() % 16 == 0 ? random.randomRange(0, 2) : kind;
        const int alpha = kind == 2 ? random.randomRange(0, 255) : kind * 255;
        // No colour may exceed alpha, as the pixels are premultiplied.
        const auto channel = [&] { return Pixel(random.randomRange(0, alpha)); };
        pixels.push_back(Pixel(alpha) << 24 | channel() << 16 | channel() << 8 | channel());
    }
    return pixels;
}

TEST(RowKernels, TheVectorOnesAgreeWithThePortableOnesAndStayInTheirRow)
{
    if (!RowKernels::avx2())
        GTEST_SKIP() << "this processor has only the portable ones";
    Random random{1};
    constexpr int side = 200;
    const auto from = randomPixels(random, side * side);
    // An AVX2 register holds eight 32-bit pixels, so these counts lie below, at and just past a
    // full one; 63 leaves seven pixels over and 300 leaves four.
    for (const int count : {1, 7, 8, 9, 63, 300}) {
        const int amount = count == 63 ? 255 : random.randomRange(1, 254);
        const Walk walk{5 << 16, 190 << 16, 37 << 10, -29 << 10};
        const std::function<void(const RowKernels&, Pixel*)> uses[] = {
            [&](auto& kernels, Pixel* to) { kernels.blend(to, from.data(), count, amount); },
            [&](auto& kernels, Pixel* to) { kernels.tint(to, from.data(), count, 0xFFFF8010, amount); },
            [&](auto& kernels, Pixel* to) { kernels.flood(to, count, premultiplied(amount << 24 | 0xFF8010)); },
            [&](auto& kernels, Pixel* to) { kernels.shade(to, count, {from.data(), 99, -9, 0.25, {64, -4, 0.125}}); },
            [&](auto& kernels, Pixel* to) { kernels.cut(to, from.data(), count); },
            [&](auto& kernels, Pixel* to) { kernels.sample(to, count, from.data(), side, walk); }};
        for (const auto& use : uses) {
            // The eight pixels past the count are compared too, so a vector kernel that writes
            // beyond its row shows up.
            auto portable = randomPixels(random, count + 8);
            auto vector = portable;
            use(RowKernels::portable(), portable.data());
            use(*RowKernels::avx2(), vector.data());
            for (std::size_t i = 0; i < vector.size(); ++i)
                for (const int shift : {0, 8, 16, 24})
                    ASSERT_NEAR(vector[i] >> shift & 255, portable[i] >> shift & 255, 1)
                        << "use " << &use - uses << ", pixel " << i << " of " << count;
        }
    }
}

} // namespace
} // namespace zunto
