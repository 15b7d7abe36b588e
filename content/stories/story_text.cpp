#include "content/stories/story_text.h"

#include "content/kit/palette.h"
#include "content/lettering/lettering.h"
#include "content/movie/content_error.h"
#include "content/stories/page.h"

#include <fmt/format.h>

#include <algorithm>

namespace zunto::content {
namespace {

// Lengths are fractions of the screen's width, which the band and the letters both follow.
constexpr double bandHeight = 0.116;
constexpr double textMiddle = 0.055;
constexpr double longestLine = 0.76; // Clear of the home button.
/// The top of a text is given as a fraction of the screen's height, so it is exact for one shape only.
constexpr double usualAspect = 1.7;
constexpr Colour highlight = Colour::rgb(0xD42A12);

/// With curled quotation marks, and safe in XML.
std::string printed(std::string_view text)
{
    std::string result;
    for (const char letter : text) {
        if (letter == '"')
            result += result.empty() || result.back() == ' ' ? "“" : "”";
        else if (std::string_view{"<&@$#"}.contains(letter))
            throw ContentError{"a page cannot hold \"{}\", which is in \"{}\"", letter, text};
        else
            result += letter == '\'' ? "’" : std::string{letter};
    }
    return result;
}

struct Block {
    std::string text;
    double width = 0;
    int lines = 1;
};

/// A text that is too long for one line breaks after a sentence if it can, and otherwise as evenly as may be.
Block blockOf(const std::string& text, double em)
{
    const auto widthOf = [&](std::string_view part) {
        return lettering(part, 100, Colour{}).bounds().width * em / 100;
    };
    if (widthOf(text) <= longestLine)
        return {text, widthOf(text)};

    Block best;
    double leastCost = 2;
    for (std::size_t blank = text.find(' '); blank != text.npos; blank = text.find(' ', blank + 1)) {
        const std::string first = text.substr(0, blank);
        const std::string second = text.substr(blank + 1);
        const double width = std::max(widthOf(first), widthOf(second));
        const bool afterSentence = std::string_view{".!?"}.contains(first.back()) || first.ends_with(".”");
        if (const double cost = width + (afterSentence ? 0 : 1); width <= longestLine && cost < leastCost) {
            leastCost = cost;
            best = {first + " \n" + second, width, 2}; // The reader counts words by their blanks.
        }
    }
    if (best.text.empty())
        throw ContentError{"\"{}\" does not fit on two lines", text};
    return best;
}

} // namespace

Drawing textBand(Colour trim)
{
    constexpr int scallops = 32;
    constexpr double step = pageWidth / scallops;
    const Rect box = Rect::centred({}, pageWidth, bandHeight * pageWidth);
    const auto scalloped = [&](double bottom) {
        Path edge = line({box.origin(), {box.right(), box.y}, {box.right(), bottom - 6}});
        for (int i = scallops; i > 0; --i) {
            const double x = box.x + i * step;
            edge.cubicTo({x - step / 4, bottom + 2}, {x - step * 3 / 4, bottom + 2}, {x - step, bottom - 6});
        }
        return edge.close();
    };
    return Drawing{}.fill(scalloped(box.bottom()), trim).fill(scalloped(box.bottom() - 6), palette::cream);
}

std::string sceneElement(int number, const std::string& text, double size, const std::vector<WordTime>& times)
{
    if (std::ssize(times) != std::ranges::count(text, ' ') + 1)
        throw ContentError{"the narration of \"{}\" has {} word times", text, times.size()};
    std::vector<double> starts;
    for (const WordTime& word : times)
        starts.push_back(toSeconds(word.start));

    const double em = size / 500;
    const Block block = blockOf(printed(text), em);
    const double top = textMiddle - block.lines * TextBox{}.lineSpacing * em / 2;
    return fmt::format(R"(<SCENE name="sc{}" width="0.85" font="{}" marginTop="{:.4f}" marginLeft="{:.4f}" )"
                       R"(lyrics="{:.3f}" fontcolor="0x{:06X}" fonthighlight="0x{:06X}" textsize="{}">{}</SCENE>)",
                       number, fontName(Face::Reading), top * usualAspect, (1 - block.width) / 2,
                       fmt::join(starts, "#"), palette::ink.toRgb(), highlight.toRgb(), size, block.text);
}

} // namespace zunto::content
