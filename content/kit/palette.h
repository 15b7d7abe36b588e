#pragma once

#include "runtime/base/colour.h"

#include <array>

/// The colours of the whole application. Things to play with take them as they are; scenery takes them `pale`.
namespace zunto::content::palette {

inline constexpr Colour red = Colour::rgb(0xF5484A);
inline constexpr Colour orange = Colour::rgb(0xFF9124);
inline constexpr Colour yellow = Colour::rgb(0xFFCE2E);
inline constexpr Colour lime = Colour::rgb(0x9BD636);
inline constexpr Colour green = Colour::rgb(0x45BF55);
inline constexpr Colour teal = Colour::rgb(0x1FC2B8);
inline constexpr Colour sky = Colour::rgb(0x54C5F8);
inline constexpr Colour blue = Colour::rgb(0x3A8DF0);
inline constexpr Colour purple = Colour::rgb(0x9A62E8);
inline constexpr Colour pink = Colour::rgb(0xFF74B1);
inline constexpr Colour brown = Colour::rgb(0x9C6644);
inline constexpr Colour wood = Colour::rgb(0xE3AC6B);
inline constexpr Colour sand = Colour::rgb(0xFBE3AE);
inline constexpr Colour grey = Colour::rgb(0xA5AFC2);
inline constexpr Colour night = Colour::rgb(0x26235C);
inline constexpr Colour white = Colour::rgb(0xFFFFFF);
inline constexpr Colour cream = Colour::rgb(0xFFF8E7); ///< Paper: what reading text lies on.
inline constexpr Colour ink = Colour::rgb(0x3B2A4A); ///< Reading text, eyes and mouths.

/// Neighbours in this list differ clearly.
inline constexpr std::array brights{red, blue, yellow, green, purple, orange, teal, pink};

/// Goes round and round `brights`.
constexpr Colour bright(int index)
{
    return brights[unsigned(index) % brights.size()];
}

constexpr Colour lighter(Colour colour, double amount = 0.3)
{
    return mix(colour, white, amount);
}

/// The colour in shadow: deeper and a little cooler, never greyer.
constexpr Colour darker(Colour colour, double amount = 0.2)
{
    const auto deepened = [](int channel, double keep) { return std::uint8_t(channel * channel / 255.0 * keep); };
    const Colour shadow{deepened(colour.red, 0.5), deepened(colour.green, 0.3), deepened(colour.blue, 0.5),
                        colour.alpha};
    return mix(colour, shadow, amount);
}

/// Light enough for `ink` to be read on.
constexpr Colour pale(Colour colour)
{
    return lighter(colour, 0.62);
}

} // namespace zunto::content::palette
