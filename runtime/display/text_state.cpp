/*
 * Turns a field's text and formats into placed letters. `layOut` has the text cut into runs of one
 * format, gets a layout and a scale from the engine, aligns the result in the frame and stores it
 * as the node's shape. The size, line count and character boxes kept in the state come from that
 * same pass, so a change to the box or the spans shows only after another `layOut`.
 */
#include "runtime/display/text_state.h"

#include "runtime/display/node.h"

#include <algorithm>

namespace zunto {
namespace {

constexpr double smallestShrink = 0.2;

bool beginsCharacter(char byte)
{
    // In UTF-8 the bytes after a character's first have the top bits 10. For the bytes C3 A9 of
    // "é", only C3 begins a character, so spans count characters and not bytes.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

/// The share of the spare room that lies before the text.
double lead(Align align)
{
    return align == Align::Start ? 0 : align == Align::Centre ? 0.5 : 1;
}

std::vector<TextRun> runsOf(const TextState& state)
{
    std::vector<TextRun> runs;
    int character = 0;
    for (const char byte : state.box.text) {
        if (beginsCharacter(byte) || runs.empty()) {
            const TextFormat& format = state.formatAt(character++);
            if (runs.empty() || runs.back().format != format)
                runs.push_back({{}, format});
        }
        runs.back().text += byte;
    }
    return runs;
}

/// The layout, and the scale at which it is to be drawn.
std::pair<TextLayout, double> fitted(const TextState& state)
{
    const TextBox& box = state.box;
    if (box.text.empty())
        return {TextLayout{}, 1};
    TextBlock block{runsOf(state), box.wrap ? box.frame.width : 0, box.across, box.lineSpacing};
    TextLayout layout = state.engine.layOut(block);
    if (box.fit != TextFit::Shrink)
        return {std::move(layout), 1};

    double scale = 1;
    // Smaller letters wrap at other places, so a wrapping text is shrunk by trial.
    while (box.wrap && layout.lines > 1 && layout.size.height * scale > box.frame.height && scale > smallestShrink) {
        scale *= 0.92;
        // The engine lays out at full size, so the wrap width grows as the scale falls: a frame
        // 200 wide at 0.92 wraps at about 217, which is drawn 200 wide again.
        block.wrapWidth = box.frame.width / scale;
        layout = state.engine.layOut(block);
    }
    // This also shrinks what does not wrap: 400 by 20 in a frame of 200 by 30 gives min(1, 0.5,
    // 1.5) = 0.5. Text is not enlarged, as the scale starts at 1.
    if (layout.size.width > 0 && layout.size.height > 0)
        scale = std::min({scale, box.frame.width / layout.size.width, box.frame.height / layout.size.height});
    return {std::move(layout), std::max(scale, smallestShrink)};
}

void followText(TextBox& box, Size text)
{
    Rect& frame = box.frame;
    // A wrapping text keeps its frame's width, since that width decided the line breaks.
    if (!box.wrap) {
        // The aligned edge or middle stays put: a centred text 60 wide in a frame 100 wide moves x
        // by 20.
        frame.x += (frame.width - text.width) * lead(box.across);
        frame.width = text.width;
    }
    frame.y += (frame.height - text.height) * lead(box.down);
    frame.height = text.height;
}

} // namespace

const TextFormat& TextState::formatAt(int character) const
{
    const auto span =
        std::ranges::find_if(spans, [&](const Span& s) { return s.begin <= character && character < s.end; });
    return span == spans.end() ? box.format : span->format;
}

void TextState::format(Span span)
{
    if (span.begin >= span.end)
        return;
    std::vector<Span> kept;
    for (const Span& old : spans) {
        // What sticks out of the new span on either side survives: 2 to 8 cut by 4 to 6 leaves 2
        // to 4 and 6 to 8.
        if (old.begin < span.begin)
            kept.push_back({old.begin, std::min(old.end, span.begin), old.format});
        if (old.end > span.end)
            kept.push_back({std::max(old.begin, span.end), old.end, old.format});
    }
    kept.push_back(std::move(span));
    spans = std::move(kept);
}

void TextState::layOut(Node& node)
{
    auto [layout, scale] = fitted(*this);
    size = {layout.size.width * scale, layout.size.height * scale};
    lines = layout.lines;
    lacksCharacters = !layout.missing.empty();
    if (box.fit == TextFit::Frame)
        followText(box, size);

    // Spare room may be negative: a centred text 120 wide in a frame 100 wide starts 10 before it.
    const Point spare{box.frame.width - size.width, box.frame.height - size.height};
    const Point origin = box.frame.origin() + Point{spare.x * lead(box.across), spare.y * lead(box.down)};
    const Matrix place = Matrix::translation(origin) * Matrix::scaling(scale, scale);
    characters = std::move(layout.characters);
    for (Rect& character : characters)
        character = place.map(character);

    std::vector<Figure> figures;
    for (Figure& letter : layout.figures) {
        letter.path = letter.path.transformed(place);
        letter.stroke.width *= static_cast<float>(scale);
        if (box.outlineWidth > 0) {
            // Half of a stroke lies inside the letter, hence the doubling. An outline of 2 at
            // scale 0.5 over a letter stroke of 1 gives 3, which shows 1 beyond that stroke.
            const auto width =
                static_cast<float>(2 * box.outlineWidth * scale) + (letter.stroke.paint ? letter.stroke.width : 0);
            figures.push_back({.path = letter.path, .stroke = {Paint::solid(box.outline), width}});
        }
    }
    std::ranges::move(layout.figures, std::back_inserter(figures));

    // An unchanged picture leaves the revision alone, so laying out again costs no repaint.
    if (node.shape ? node.shape->figures().list() == figures : figures.empty())
        return;
    node.shape = figures.empty() ? nullptr : std::make_shared<const Shape>(std::move(figures));
    node.touch();
}

} // namespace zunto
