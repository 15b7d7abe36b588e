/*
 * Draws the rimmed letters and the word cards that the songs share.
 */
#include "content/songs/letters.h"

#include "content/kit/props.h"
#include "content/kit/shading.h"
#include "content/kit/spelled.h"
#include "content/lettering/lettering.h"

namespace zunto::content {

Drawing toyLetters(std::string_view text, double size, Colour colour)
{
    // An "x" has no tail, so its lower edge is the baseline. Measuring the text itself would lift
    // a word such as "pig" by the depth of its tails.
    const Rect x = lettering("x", size, colour).bounds();
    const Drawing letters = lettering(text, size, kit::painted(colour)).moved(0, -(x.y + x.height));
    // The thin dark rim lies on the wide white one: at size 100 they are 2 and 5.5.
    return rimmed(letters, palette::white, size * 0.055)
        .add(rimmed(letters, palette::darker(colour, 0.55), size * 0.02));
}

Drawing wordCard(std::string_view word, Colour colour, char marked, double width)
{
    constexpr double size = 42;
    const Rect box = Rect::centred({0, -3}, width - 32, 66);
    return kit::card({width, 66}, colour)
        .add(marked ? kit::spelled(word, marked, box, size) : letteringIn(box, word, size, palette::ink));
}

} // namespace zunto::content
