/*
 * Gives a clip that holds text its reading and editing calls. Every change passes through `edit`,
 * which alters the node's text state and lays it out again before returning, so the size, line
 * count and character boxes read afterwards are up to date. The setters for the whole field alter
 * a copy of the box and hand it to `setBox`.
 */
#include "runtime/clip.h"
#include "runtime/display/node.h"
#include "runtime/display/text_state.h"
#include "runtime/movie_error.h"

namespace zunto {
namespace {

const TextField& edit(const TextField& field, const auto& change)
{
    Node& node = field.node();
    change(*node.text);
    node.text->layOut(node);
    return field;
}

} // namespace

TextField::TextField(Clip clip) : Clip(std::move(clip))
{
    if (!isText())
        throw MovieError{"not a text field: " + path()};
}

const TextBox& TextField::box() const
{
    return node().text->box;
}

const std::string& TextField::text() const
{
    return box().text;
}

const TextFormat& TextField::format() const
{
    return box().format;
}

TextFormat TextField::formatAt(int character) const
{
    return node().text->formatAt(character);
}

const TextField& TextField::setBox(TextBox box) const
{
    return edit(*this, [&](TextState& state) {
        state.box = std::move(box);
        // Spans count characters of the old text, so they go with it. A new text, field format or
        // colour therefore drops all range formats, while `setFrame` keeps them.
        state.spans.clear();
    });
}

const TextField& TextField::setText(std::string text) const
{
    TextBox next = box();
    next.text = std::move(text);
    return setBox(std::move(next));
}

const TextField& TextField::setFormat(TextFormat format) const
{
    TextBox next = box();
    next.format = std::move(format);
    return setBox(std::move(next));
}

const TextField& TextField::setTextColour(Colour colour) const
{
    TextFormat next = format();
    next.colour = colour;
    return setFormat(std::move(next));
}

const TextField& TextField::setFormat(const TextFormat& format, int begin, int end) const
{
    return edit(*this, [&](TextState& state) { state.format({begin, end, format}); });
}

const TextField& TextField::setFrame(const Rect& frame) const
{
    return edit(*this, [&](TextState& state) { state.box.frame = frame; });
}

Size TextField::textSize() const
{
    return node().text->size;
}

int TextField::lineCount() const
{
    return node().text->lines;
}

Rect TextField::characterBounds(int character) const
{
    const auto& boxes = node().text->characters;
    // An index outside the text gives an empty box rather than an error.
    return character >= 0 && character < std::ssize(boxes) ? boxes[character] : Rect{};
}

bool TextField::cutOff() const
{
    // The slack keeps a text shrunk exactly to its frame from counting as cut off through
    // rounding.
    const Rect room = box().frame.grown(0.25);
    return node().text->lacksCharacters || textSize().width > room.width || textSize().height > room.height;
}

} // namespace zunto
