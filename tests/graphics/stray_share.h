#pragma once

#include "runtime/ports/image_decoder.h"

#include <algorithm>

namespace zunto {

/// The share of the pixels of `image` that are more than `levels` outside the range of colours which `reference`
/// has within `reach` pixels of the same place.
inline double strayShare(const Image& image, const Image& reference, int reach, int levels)
{
    const int width = image.width;
    const int height = image.height;
    // Raw pointers and one pass over the neighbourhood for all three colours: this runs for every pixel that differs,
    // and the sanitizers' checks on each access would otherwise make it the slowest part of the suite.
    const std::uint32_t* const seen = image.pixels.data();
    const std::uint32_t* const wanted = reference.pixels.data();
    const auto strays = [&](int x, int y) {
        int lowRed = 255, lowGreen = 255, lowBlue = 255;
        int highRed = 0, highGreen = 0, highBlue = 0;
        const int left = std::max(x - reach, 0);
        const int right = std::min(x + reach, width - 1);
        for (int v = std::max(y - reach, 0); v <= std::min(y + reach, height - 1); ++v) {
            for (const std::uint32_t* pixel = wanted + v * width + left; pixel <= wanted + v * width + right; ++pixel) {
                const int red = *pixel >> 16 & 255, green = *pixel >> 8 & 255, blue = *pixel & 255;
                lowRed = red < lowRed ? red : lowRed;
                highRed = red > highRed ? red : highRed;
                lowGreen = green < lowGreen ? green : lowGreen;
                highGreen = green > highGreen ? green : highGreen;
                lowBlue = blue < lowBlue ? blue : lowBlue;
                highBlue = blue > highBlue ? blue : highBlue;
            }
        }
        const std::uint32_t value = seen[y * width + x];
        const auto outside = [&](int level, int low, int high) {
            return level < low - levels || level > high + levels;
        };
        return outside(value >> 16 & 255, lowRed, highRed) || outside(value >> 8 & 255, lowGreen, highGreen) ||
               outside(value & 255, lowBlue, highBlue);
    };
    int count = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            count += seen[y * width + x] != wanted[y * width + x] && strays(x, y);
    return double(count) / (width * height);
}

} // namespace zunto
