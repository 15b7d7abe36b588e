#pragma once

#include "runtime/base/colour.h"

#include <array>
#include <optional>
#include <string_view>

namespace zunto {

/// One kind of thing to splat: the name of its voice, and the colour of the blot that it leaves.
struct SplatKind {
    std::string_view voice;
    Colour tint;
};

/// By shape number, from 1.
inline constexpr auto shapeSplatTints = std::to_array<SplatKind>({
    {"circle_Voxa", Colour::rgb(0xFF4600)},
    {"square_Voxa", Colour::rgb(0xFF0000)},
    {"rectangle_Voxa", Colour::rgb(0xFF7000)},
    {"hexagon_Voxa", Colour::rgb(0x7215FF)},
    {"heart_Voxa", Colour::rgb(0xFF00C4)},
    {"oval_Voxa", Colour::rgb(0x00FF00)},
    {"triangle_Voxa", Colour::rgb(0xE702FF)},
    {"star_Voxa", Colour::rgb(0xFF156E)},
    {"pentagon_Voxa", Colour::rgb(0x41E4FF)},
    {"diamond_Voxa", Colour::rgb(0x00FF41)},
});

/// By colour number, from 1. Each voice names the colour of its blot.
inline constexpr auto jellySplatTints = std::to_array<SplatKind>({
    {"Blue Wenno", Colour::rgb(0x0000FF)},
    {"Purple Wenno", Colour::rgb(0x7215FF)},
    {"Orange Wenno", Colour::rgb(0xFF4600)},
    {"Red Wenno", Colour::rgb(0xFF0000)},
    {"Yellow Wenno", Colour::rgb(0xFFEE00)},
    {"Pink Wenno", Colour::rgb(0xFF00C4)},
    {"Green Wenno", Colour::rgb(0x00FF00)},
    {"Brown Wenno", Colour::rgb(0xA10000)},
});

/// By candy colour number, from 1.
inline constexpr auto candySplatColours = std::to_array<SplatKind>({
    {"Green Wenno", Colour::rgb(0x00FF00)},
    {"white_voxa", Colour::rgb(0xFFFFFF)},
    {"Pink Wenno", Colour::rgb(0xFF00C4)},
    {"Blue Wenno", Colour::rgb(0x0000FF)},
    {"Yellow Wenno", Colour::rgb(0xFFEE00)},
    {"Red Wenno", Colour::rgb(0xFF0000)},
});

/// The vegetable that every splat names, by content number from 1: "zz_Games/<vegetable> Wenno".
inline constexpr auto veggieSplatVoices = std::to_array<std::string_view>({
    "Celery", "Eggplant", "Pea",       "Corn",     "Broccoli", "Cauliflower", "Rhubarb",
    "Onion",  "Eggplant", "Carrot",    "Cucumber", "Tomato",   "Okra",        "Radish",
    "Turnip", "Cabbage",  "Artichoke", "Celery",   "Spinach",  "Potato",      "Asparagus",
});

/// The fruit that every crush names, by content number from 1: "zz_Games/<fruit>".
inline constexpr auto fruitCrushVoices = std::to_array<std::string_view>({
    "Apple",  "Mango",  "Orange",     "Grape",      "Fig",        "Guava",  "Orange",
    "Plum",   "Mango",  "Blackberry", "Watermelon", "Grapefruit", "Cherry", "Peach",
    "Banana", "Papaya", "Raspberry",  "Pineapple",  "Raspberry",  "Grape",  "Grape",
});

/// The juice of each item number, from 1.
inline constexpr auto veggieSplatTints = std::to_array<Colour>({
    Colour::rgb(0x00FF00), Colour::rgb(0xF3FF00), Colour::rgb(0xFFA800), Colour::rgb(0xFF6666), Colour::rgb(0xFF3ADB),
    Colour::rgb(0x4B6D00), Colour::rgb(0xFF4600), Colour::rgb(0xBD66FF), Colour::rgb(0xFFB600), Colour::rgb(0xFFEE00),
    Colour::rgb(0x219F00), Colour::rgb(0xFF7000), Colour::rgb(0xBA0000), Colour::rgb(0xE73200), Colour::rgb(0xFFFC00),
    Colour::rgb(0xD8FF70), Colour::rgb(0xFF4878), Colour::rgb(0xFF7000), Colour::rgb(0x29008E), Colour::rgb(0x60A100),
});

/// The juice of an item number; none for a number without one, whose splash keeps the tint it had.
constexpr std::optional<Colour> veggieTint(int itemNumber)
{
    if (itemNumber < 1 || itemNumber > int(veggieSplatTints.size()))
        return std::nullopt;
    return veggieSplatTints[std::size_t(itemNumber - 1)];
}

/// The blot of each letter, by its number from 1 for A.
inline constexpr auto letterSplatTints = std::to_array<Colour>({
    Colour::rgb(0xFF0073), Colour::rgb(0xFF1600), Colour::rgb(0x18F500), Colour::rgb(0xE972FF), Colour::rgb(0x41E4FF),
    Colour::rgb(0x8300FF), Colour::rgb(0x00FF41), Colour::rgb(0x8300FF), Colour::rgb(0xFF8C00), Colour::rgb(0x41E4FF),
    Colour::rgb(0xFF8C00), Colour::rgb(0xFF156E), Colour::rgb(0x83FF00), Colour::rgb(0x8300FF), Colour::rgb(0x00FF41),
    Colour::rgb(0xE972FF), Colour::rgb(0xFF0070), Colour::rgb(0x83FF00), Colour::rgb(0xE972FF), Colour::rgb(0xFF8C00),
    Colour::rgb(0xFF1600), Colour::rgb(0xFF0073), Colour::rgb(0x41E4FF), Colour::rgb(0xFF1600), Colour::rgb(0xFFB600),
    Colour::rgb(0x8300FF),
});

} // namespace zunto
