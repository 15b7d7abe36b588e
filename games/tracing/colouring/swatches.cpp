/*
 * Reads swatches out of clip names: a child whose name begins with x is a swatch, and the six
 * characters after it spell its colour.
 */
#include "games/tracing/colouring/swatches.h"

#include <charconv>

namespace zunto {

std::vector<Clip> swatchesOf(const Clip& palette)
{
    std::vector<Clip> swatches = palette.children();
    std::erase_if(swatches, [](const Clip& child) { return !child.name().starts_with('x'); });
    return swatches;
}

Colour colourOfSwatch(std::string_view name)
{
    constexpr std::size_t digits = 6;
    if (!name.starts_with('x') || name.size() <= digits)
        return noColour;
    std::uint32_t value = 0;
    const char* const end = name.data() + 1 + digits;
    // "x23CB00" gives 0x23CB00. All six characters must parse, so "xGREEN1" gives noColour, while
    // anything after the sixth is ignored.
    return std::from_chars(name.data() + 1, end, value, 16).ptr == end ? Colour::rgb(value) : noColour;
}

void markChosenSwatch(const Clip& palette, std::string_view name)
{
    for (const Clip& swatch : swatchesOf(palette))
        swatch.gotoAndStop(swatch.name() == name ? 2 : 1);
}

} // namespace zunto
