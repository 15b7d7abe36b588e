#pragma once

#include <cstdint>

namespace zunto {

/// An sRGB colour with straight (not premultiplied) alpha.
struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    /// The opaque colour 0xRRGGBB.
    static constexpr Colour rgb(std::uint32_t value)
    {
        return {std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)};
    }

    constexpr std::uint32_t toRgb() const { return std::uint32_t(red << 16 | green << 8 | blue); }
    /// The same colour at an opacity in [0, 1].
    constexpr Colour withAlpha(double opacity) const { return {red, green, blue, std::uint8_t(opacity * 255 + 0.5)}; }

    friend constexpr bool operator==(Colour, Colour) = default;
};

/// The colour that lies the fraction t, in [0, 1], of the way from a to b.
constexpr Colour mix(Colour a, Colour b, double t)
{
    const auto channel = [t](int from, int to) { return std::uint8_t(from + (to - from) * t + 0.5); };
    return {channel(a.red, b.red), channel(a.green, b.green), channel(a.blue, b.blue), channel(a.alpha, b.alpha)};
}

/// Mixes a colour into whatever is drawn, and keeps its alpha. Strength 0 changes nothing; 1 is a flat colour.
struct Tint {
    Colour colour;
    double strength = 0;

    friend constexpr bool operator==(Tint, Tint) = default;
};

/// A tint on its way from a to b. The colour of a tint without strength plays no part.
constexpr Tint mix(Tint a, Tint b, double t)
{
    t = t < 0 ? 0 : t;
    if (t >= 1)
        return b;
    const Colour colour = a.strength == 0 ? b.colour : b.strength == 0 ? a.colour : mix(a.colour, b.colour, t);
    return {colour, a.strength + (b.strength - a.strength) * t};
}

} // namespace zunto
