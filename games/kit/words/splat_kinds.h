#pragma once

#include "runtime/base/colour.h"

#include <array>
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

} // namespace zunto
