#include "content/songs/letters.h"

#include "content/kit/props.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"

namespace zunto::content {

Drawing toyLetters(std::string_view text, double size, Colour colour)
{
    const Rect x = lettering("x", size, colour).bounds();
    const Drawing letters = lettering(text, size, kit::painted(colour)).moved(0, -(x.y + x.height));
    return rimmed(letters, palette::white, size * 0.055)
        .add(rimmed(letters, palette::darker(colour, 0.55), size * 0.02));
}

Drawing wordCard(std::string_view word, Colour colour, char marked, double width)
{
    constexpr double size = 42;
    Drawing text = lettering(word, size, palette::ink);
    if (word.front() == marked || word.back() == marked) {
        // The letter alone has the outline that it has in the word, so its edge finds its place.
        const Drawing letter = lettering({&marked, 1}, size, palette::darker(palette::red, 0.3));
        const double slack = word.front() == marked ? 0 : text.bounds().width - letter.bounds().width;
        const double shift = text.bounds().x + slack - letter.bounds().x;
        text.add(rimmed(letter, palette::darker(palette::red, 0.3), 0.7).moved(shift, 0));
    }
    return kit::card({width, 66}, colour)
        .add(text.scaled(std::min(1.0, (width - 32) / text.bounds().width)).moved(0, -3));
}

} // namespace zunto::content
