/*
 * Overlays a red copy of the word, clipped to the box of its first or last letter, on the word in
 * ink.
 */
#include "content/kit/spelled.h"

#include "content/kit/palette.h"
#include "content/lettering/lettering.h"

namespace zunto::content::kit {

Drawing spelled(std::string_view word, char letter, const Rect& box, double size)
{
    const auto widthOf = [size](std::string_view text) { return lettering(text, size, palette::ink).bounds().width; };
    const Drawing text = letteringIn(box, word, size, palette::ink);
    const Rect all = text.bounds().grown(2);
    // `letteringIn` may have shrunk the word, so the letter's share is taken at full size and
    // applied to the real width. If 200 became 100, a letter of 30 gives 15, plus 3 for the
    // margin.
    const double width = text.bounds().width * widthOf({&letter, 1}) / widthOf(word) + 3;
    // The word must not be empty. If it starts with the letter, the first is marked even when the
    // last is the same.
    const Rect mark{word.front() == letter ? all.x : all.right() - width, all.y, width, all.height};
    return Drawing{text}.add(text.tinted(palette::darker(palette::red, 0.3)).clipped(rectangle(mark)));
}

} // namespace zunto::content::kit
