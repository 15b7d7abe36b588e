/*
 * Turns a block of formatted runs into positioned figures and one box for each character.
 * `Composition` first collects all characters with their faces, then shapes stretches of equal
 * style to learn the advances. `finish` breaks lines by those advances, finds the widest line and
 * only then places the lines, since alignment depends on that width. `text`, `letters` and
 * `advances` run in parallel, one entry per character, and the later steps rely on it.
 * `Typesetter` guards just the list of fonts; the layout itself runs without the lock.
 */
#include "platform/graphics/typesetter.h"

#include "platform/graphics/line_breaks.h"
#include "platform/graphics/typeface.h"

#include <QString>

#include <algorithm>
#include <numeric>

namespace zunto {
namespace {

using Fonts = std::span<const Typesetter::NamedFace>;

// In ems.
constexpr double boldGrowth = 0.035;
constexpr double underlineDrop = 0.1;
constexpr double underlineThickness = 0.06;

const Typeface* named(Fonts fonts, const std::string& name)
{
    const auto found = std::ranges::find(fonts, name, &Typesetter::NamedFace::name);
    return found == fonts.end() ? nullptr : found->face.get();
}

const Typeface* faceFor(char32_t character, const Typeface* wanted, Fonts fonts)
{
    // The wanted font comes first, then the first registered one that has the character. Null
    // means that none has it.
    if (wanted && wanted->has(character))
        return wanted;
    const auto found = std::ranges::find_if(fonts, [&](const auto& font) { return font.face->has(character); });
    return found == fonts.end() ? nullptr : found->face.get();
}

/// Lays out one block.
class Composition {
public:
    Composition(const TextBlock& block, Fonts fonts) : block(block), fonts(fonts)
    {
        for (const TextRun& run : block.runs)
            take(run);
        advances.resize(text.size());
        for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
            // Formats are compared by value, so neighbouring runs that look the same are shaped as
            // one and kern across their border.
            while (end < text.size() && letters[end].sharesStyle(letters[begin]))
                ++end;
            shape(begin, end);
        }
    }

    TextLayout finish() &&
    {
        const auto lines = breakLines(text, advances, block.wrapWidth);
        layout.lines = static_cast<int>(lines.size());
        // This must be complete before the first `setLine`, which aligns against the widest line
        // and not against the wrap width.
        for (const LineSpan line : lines)
            layout.size.width = std::max(layout.size.width, widthOf(line));
        for (std::size_t i = 0; i < lines.size(); ++i)
            setLine(lines[i], i + 1 < lines.size() ? lines[i + 1].begin : text.size());
        return std::move(layout);
    }

private:
    struct Letter {
        // Points into the block's runs, so the block must outlive the composition.
        const TextFormat* format;
        const Typeface* face; ///< Null if nothing is drawn for it.
        std::vector<Typeface::Glyph> glyphs;

        bool sharesStyle(const Letter& other) const { return face == other.face && *format == *other.format; }
    };

    void take(const TextRun& run)
    {
        const Typeface* wanted = named(fonts, run.format.font);
        // Goes through UTF-32, so that an entry is a whole code point and not a byte.
        for (const char32_t written : QString::fromStdString(run.text).toStdU32String()) {
            const char32_t character = written == U'\t' ? U' ' : written;
            // Tabs are spaces by now. Other control characters, such as a line feed, keep their
            // entry but get no face, no width and no report as missing.
            const bool control = character < U' ';
            const Typeface* face = control ? nullptr : faceFor(character, wanted, fonts);
            if (!face && !control)
                noteMissing(character);
            text += character;
            letters.push_back({&run.format, face});
        }
    }

    void noteMissing(char32_t character)
    {
        const std::string bytes = QString::fromUcs4(&character, 1).toStdString();
        // Each character is noted once. A search by bytes cannot match inside another character,
        // as UTF-8 does not allow that.
        if (!layout.missing.contains(bytes))
            layout.missing += bytes;
    }

    void shape(std::size_t begin, std::size_t end)
    {
        if (!letters[begin].face)
            return;
        for (const auto& glyph : letters[begin].face->shape(std::u32string_view{text}.substr(begin, end - begin))) {
            Letter& letter = letters[begin + glyph.character];
            letter.glyphs.push_back(glyph);
            // Several glyphs may belong to one character, so their advances add up: 0.5 em at size
            // 24 adds 12. A character merged into the one before it keeps 0.
            advances[begin + glyph.character] += glyph.advance * letter.format->size;
        }
    }

    double widthOf(LineSpan line) const
    {
        return std::accumulate(advances.data() + line.begin, advances.data() + line.end, 0.0);
    }

    /// The format that gives a line its height. An empty line takes that of the text at its place.
    TextFormat tallestIn(LineSpan line) const
    {
        if (letters.empty())
            return block.runs.empty() ? TextFormat{.size = 0} : block.runs.front().format;
        // An empty line at the very end begins at `letters.size()`, so it takes the last letter
        // instead.
        const TextFormat* tallest = letters[std::min(line.begin, letters.size() - 1)].format;
        for (std::size_t i = line.begin; i < line.end; ++i)
            if (letters[i].format->size > tallest->size)
                tallest = letters[i].format;
        return *tallest;
    }

    void setLine(LineSpan line, std::size_t nextBegin)
    {
        const TextFormat tallest = tallestIn(line);
        const Typeface* face = named(fonts, tallest.font);
        const double top = layout.size.height;
        const double height = tallest.size * block.lineSpacing;
        // If the widest line is 100 and this one 60, 40 is spare: a centred line starts at 20, one
        // aligned to the end at 40.
        const double spare = layout.size.width - widthOf(line);
        // The baseline puts the capitals in the middle of the line. Size 20 with spacing 1.5 gives
        // a height of 30; capitals of 0.7 em are 14 high, so the baseline lies 22 below the top,
        // with 8 free on either side.
        Point pen{block.align == Align::Start ? 0 : spare / (block.align == Align::Centre ? 2 : 1),
                  top + (height + tallest.size * (face ? face->capitalHeight() : 0.7)) / 2};
        for (std::size_t begin = line.begin, end = begin; begin < line.end; begin = end) {
            Path outlines;
            const double left = pen.x;
            for (; end < line.end && letters[end].sharesStyle(letters[begin]); ++end) {
                trace(letters[end], pen, outlines);
                layout.characters.push_back({pen.x, top, advances[end], height});
                pen.x += advances[end];
            }
            paint(std::move(outlines), letters[begin], {left, pen.y}, pen.x - left);
        }
        // Characters between this line and the next, such as the break itself, get boxes without
        // width at the line's end. That keeps `characters` in step with the text for the next
        // line.
        layout.characters.resize(nextBegin, {pen.x, top, 0, height});
        layout.size.height += height;
    }

    static void trace(const Letter& letter, Point pen, Path& outlines)
    {
        const double size = letter.format->size;
        // `pen` is a copy, and the caller moves on by the same sum from `advances`. A letter
        // without a face has no glyphs, so the null is not used.
        for (const auto& glyph : letter.glyphs) {
            letter.face->trace(glyph.id, pen + glyph.offset * size, size, outlines);
            pen.x += glyph.advance * size;
        }
    }

    void paint(Path outlines, const Letter& style, Point start, double width)
    {
        const TextFormat& format = *style.format;
        const Paint ink = Paint::solid(format.colour);
        if (!outlines.empty()) {
            Figure& figure =
                layout.figures.emplace_back(Figure{.path = std::move(outlines), .fill = ink, .text = true});
            // Outlines exist only if there is a face, so it can be asked here. At size 40 the
            // stroke is 1.4 wide, while the advances stay as they were.
            if (format.bold && !style.face->isBold())
                figure.stroke = {.paint = ink, .width = static_cast<float>(format.size * boldGrowth)};
        }
        // Stands apart from the outlines, because spaces have none but are underlined too.
        if (format.underline && width > 0) {
            const Rect rule{start.x, start.y + format.size * underlineDrop, width, format.size * underlineThickness};
            layout.figures.push_back({.path = Path::rectangle(rule), .fill = ink});
        }
    }

    const TextBlock& block;
    Fonts fonts;
    // One entry for each character.
    std::u32string text;
    std::vector<Letter> letters;
    std::vector<double> advances;
    TextLayout layout;
};

} // namespace

Result<> Typesetter::addFont(const std::string& name, std::string_view bytes)
{
    const std::lock_guard lock{guard};
    // A name that is taken counts as success, and the first font stays. The lock is held through
    // loading, so two threads cannot both add the same name.
    if (named(fonts, name))
        return {};
    auto face = Typeface::load(bytes);
    if (!face)
        return failure(name + ": " + face.error());
    fonts.push_back({name, std::move(*face)});
    return {};
}

TextLayout Typesetter::layOut(const TextBlock& block)
{
    std::unique_lock lock{guard};
    // The copy shares ownership of the faces, so the plain pointers to them stay valid while other
    // threads add fonts.
    const auto registered = fonts;
    lock.unlock();
    return Composition{block, registered}.finish();
}

} // namespace zunto
