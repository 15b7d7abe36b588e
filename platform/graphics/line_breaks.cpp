/*
 * Splits a text into lines in one pass, adding up advances and remembering the last place where a
 * break is allowed. When a character no longer fits, the line ends at that place and the scan goes
 * back to it, or breaks right there if the line has none.
 */
#include "platform/graphics/line_breaks.h"

namespace zunto {
namespace {

bool isBlank(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

/// Ideographs, kana and their full-width punctuation, which are written without blanks.
bool isIdeographic(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF01 && c <= 0xFF60) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool mayBreakBetween(char32_t before, char32_t after)
{
    constexpr std::u32string_view opening = U"([{“‘（［｛〈《「『【";
    constexpr std::u32string_view closing = U")]}”’.,!?:;…~）］｝〉》」』】。，、．！？：；～";
    if (isBlank(before))
        return true;
    // Tested before the ideographs, so that a bracket or full stop stays with its neighbour even
    // in Chinese text.
    if (opening.contains(before) || closing.contains(after))
        return false;
    return before == U'-' || isIdeographic(before) || isIdeographic(after);
}

} // namespace

std::vector<LineSpan> breakLines(std::u32string_view text, std::span<const double> advances, double width)
{
    constexpr double slack = 1e-6; // A text must fit the width that was measured from it.
    std::vector<LineSpan> lines;
    std::size_t begin = 0;
    // Counts only while it is greater than `begin`; an older one belongs to an earlier line.
    std::size_t opportunity = 0;
    double taken = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == U'\n' || text[i] == U'\r') {
            lines.push_back({begin, i});
            i += text.substr(i).starts_with(U"\r\n") ? 2 : 1;
            begin = i;
            taken = 0;
            continue;
        }
        // A line takes at least one character, however narrow the width. Marks without an advance
        // stay with the character before them, and blanks may run past the edge.
        const bool mayStartLine = width > 0 && i > begin && advances[i] > 0 && !isBlank(text[i]);
        if (mayStartLine && mayBreakBetween(text[i - 1], text[i]))
            opportunity = i;
        if (mayStartLine && taken + advances[i] > width + slack) {
            // With advances of 10 and a width of 45, "ab cd" overflows at d. The scan returns to c
            // at 3, and the line is 0 to 2 without its blank.
            i = opportunity > begin ? opportunity : i;
            std::size_t end = i;
            while (end > begin && isBlank(text[end - 1]))
                --end;
            lines.push_back({begin, end});
            begin = i;
            taken = 0;
        }
        taken += advances[i++];
    }
    // An empty text, or one that ends in a line feed, gets an empty last line.
    lines.push_back({begin, text.size()});
    return lines;
}

} // namespace zunto
