/*
 * Converts text to vector shapes and checks that a face has the characters it needs. Drawings and
 * checks alike go through `layOut`, which picks the engine for the face and throws when a
 * character is missing. `lettering` makes paths from the layout, and `letteringIn` fits those into
 * a box.
 */
#include "content/lettering/lettering.h"

#include "content/movie/content_error.h"
#include "platform/graphics/typesetter.h"

#include <algorithm>

namespace zunto::content {
namespace {

/// An engine that knows this face alone, so that nothing falls back on another.
template <Face face>
TextEngine& engineOf()
{
    // Made on first use and then kept, one for each face. If loading throws, the static stays
    // unset and the next call tries again.
    static const auto engine = [] {
        const Font font = fontOf(face);
        auto made = std::make_unique<Typesetter>();
        if (const auto added = made->addFont(font.name, font.bytes); !added)
            throw ContentError{"cannot use the font {}: {}", font.name, added.error()};
        return made;
    }();
    return *engine;
}

TextLayout layOut(std::string_view text, double size, Face face)
{
    // The face is a template argument of `engineOf`, so the run-time value has to be matched to it
    // here. Any new face needs its own branch, or it would end up with the Chinese engine.
    TextEngine& engine = face == Face::Reading     ? engineOf<Face::Reading>()
                         : face == Face::Interface ? engineOf<Face::Interface>()
                         : face == Face::Korean    ? engineOf<Face::Korean>()
                                                   : engineOf<Face::Chinese>();
    TextLayout layout =
        engine.layOut({.runs = {{std::string{text}, {.font = fontName(face), .size = size}}}, .align = Align::Centre});
    if (!layout.missing.empty())
        throw ContentError{"the font {} lacks \"{}\", which is in \"{}\"", fontName(face), layout.missing, text};
    return layout;
}

} // namespace

Drawing lettering(std::string_view text, double size, const Fill& fill, Face face)
{
    const TextLayout layout = layOut(text, size, face);
    Path outlines;
    // One joined path lets a gradient run across the whole text instead of starting anew in each
    // letter.
    for (const Figure& figure : layout.figures)
        outlines = joined(std::move(outlines), figure.path);
    Drawing filled;
    filled.fill(std::move(outlines), fill);
    Drawing letters;
    for (Figure figure : filled.figures()) {
        figure.text = true;
        letters.add(std::move(figure));
    }
    // Centred by the layout's size and not by the ink, so letters with and without tails keep a
    // common baseline.
    return letters.moved(-layout.size.width / 2, -layout.size.height / 2);
}

Drawing letteringIn(const Rect& box, std::string_view text, double size, const Fill& fill, Face face)
{
    const Drawing letters = lettering(text, size, fill, face);
    const Rect ink = letters.bounds();
    // Scaling is about the origin, so the side that reaches furthest decides: ink from -40 to 80
    // in a box 100 wide gives 50 / 80 = 0.625. The 1.0 prevents enlarging, and text without ink
    // skips the division.
    const double scale = letters.empty() ? 1
                                         : std::min({1.0, box.width / 2 / std::max(-ink.x, ink.right()),
                                                     box.height / 2 / std::max(-ink.y, ink.bottom())});
    return letters.scaled(scale).moved(box.centre());
}

Drawing rimmed(const Drawing& letters, const Fill& rim, double width)
{
    Drawing result;
    // The stroke straddles the outline, hence twice the width; the letters cover its inner half.
    // Drawing every rim first keeps one from covering a neighbouring letter.
    for (const Figure& figure : letters.figures())
        result.stroke(figure.path, rim, 2 * width);
    return result.add(letters);
}

TextBox textField(const Rect& frame, double size, Colour colour, std::string text, Face face)
{
    // Has to come before `text` is moved from. It checks the initial text, not what is written
    // into the field later.
    requireCharacters(text, face);
    return {.frame = frame,
            .text = std::move(text),
            .format = {.font = fontName(face), .size = size, .colour = colour},
            .across = Align::Centre,
            .down = Align::Centre,
            .fit = TextFit::Shrink};
}

void requireCharacters(std::string_view text, Face face)
{
    // The layout is thrown away: what counts is that `layOut` throws for a missing character, so
    // any size will do.
    if (!text.empty())
        layOut(text, 1, face);
}

} // namespace zunto::content
