#pragma once

#include "runtime/base/colour.h"

/// Arithmetic on single pixels. Two channels are worked on at once, each with a spare byte above it.
namespace zunto {

/// Premultiplied 0xAARRGGBB.
using Pixel = std::uint32_t;

inline constexpr Pixel evenBytes = 0x00FF00FF;

/// The factor runs from 0 to 255.
constexpr Pixel scaled(Pixel pixel, Pixel factor)
{
    const auto pair = [factor](Pixel channels) {
        const Pixel product = (channels & evenBytes) * factor + 0x00800080;
        return (product + (product >> 8 & evenBytes)) >> 8 & evenBytes;
    };
    return pair(pixel) | pair(pixel >> 8) << 8;
}

/// The weight of `b` runs from 0 to 256.
constexpr Pixel between(Pixel a, Pixel b, Pixel weight)
{
    const auto pair = [weight](Pixel from, Pixel to) {
        return ((from & evenBytes) * (256 - weight) + (to & evenBytes) * weight + 0x00800080) >> 8 & evenBytes;
    };
    return pair(a, b) | pair(a >> 8, b >> 8) << 8;
}

constexpr Pixel over(Pixel top, Pixel bottom)
{
    return top + scaled(bottom, ~top >> 24);
}

/// Mixes in an opaque colour and keeps the alpha. The strength runs from 0 to 255.
constexpr Pixel tinted(Pixel pixel, Pixel colour, Pixel strength)
{
    return scaled(pixel, 255 - strength) + scaled(scaled(colour, pixel >> 24), strength);
}

/// 0xAARRGGBB that is not yet premultiplied.
constexpr std::uint32_t straight(Colour colour)
{
    return std::uint32_t{colour.alpha} << 24 | colour.toRgb();
}

constexpr Pixel premultiplied(std::uint32_t straight)
{
    return scaled(straight | 0xFF000000, straight >> 24);
}

} // namespace zunto
