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
    const auto strays = [&](int x, int y, int shift) {
        int low = 255;
        int high = 0;
        for (int v = std::max(y - reach, 0); v <= std::min(y + reach, height - 1); ++v) {
            for (int u = std::max(x - reach, 0); u <= std::min(x + reach, width - 1); ++u) {
                low = std::min<int>(low, reference.pixels[v * width + u] >> shift & 255);
                high = std::max<int>(high, reference.pixels[v * width + u] >> shift & 255);
            }
        }
        const int value = image.pixels[y * width + x] >> shift & 255;
        return value < low - levels || value > high + levels;
    };
    int count = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            count += image.pixels[y * width + x] != reference.pixels[y * width + x] &&
                     (strays(x, y, 0) || strays(x, y, 8) || strays(x, y, 16));
    return double(count) / (width * height);
}

} // namespace zunto
