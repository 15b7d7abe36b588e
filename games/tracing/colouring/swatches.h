#pragma once

#include "runtime/clip.h"

/// A swatch carries its colour in its name: "xFF0000" is red. Its first frame is its plain look, and its second, if it
/// has one, shows that it is the chosen one.
namespace zunto {

/// White is never a colour: a white region is still to be coloured, and a white selection is none.
inline constexpr Colour noColour = Colour::rgb(0xFFFFFF);

std::vector<Clip> swatchesOf(const Clip& palette);
/// `noColour` for a name that spells none.
Colour colourOfSwatch(std::string_view name);
/// Gives the swatch of that name the chosen look, and all others the plain one.
void markChosenSwatch(const Clip& palette, std::string_view name);

inline bool isColoured(const Clip& region)
{
    return region.colour().value_or(noColour) != noColour;
}

} // namespace zunto
