/*
 * Turns music positions and a catalog's timing string into the half-second steps by which lines
 * are matched to the music.
 */
#include "player/songs/lyric_timing.h"

#include "runtime/base/pieces.h"

#include <algorithm>
#include <cmath>

namespace zunto {

int stepAt(Duration position)
{
    // Adding half a step first makes the division round: 1.3 s gives 3, and 1.2 s gives 2.
    return static_cast<int>((position + 250ms) / 500ms);
}

std::vector<TimedLine> parseLyrics(std::string_view timing)
{
    std::vector<std::string_view> items = piecesOf(timing, '$');
    if (items.back().empty())
        items.pop_back();
    // A cut-off last line is filled up with empty items: 7 become 9.
    items.resize((items.size() + 2) / 3 * 3);

    constexpr double longest = 1e6;
    std::vector<TimedLine> lines;
    for (std::size_t i = 0; i < items.size(); i += 3) {
        const std::optional<double> start = numberIn(items[i]);
        const std::optional<double> end = numberIn(items[i + 1]);
        TimedLine& line = lines.emplace_back(TimedLine{.text = std::string{items[i + 2]}});
        if (start)
            line.step = static_cast<int>(std::floor(std::clamp(*start, -longest, longest) * 2));
        if (start && end)
            line.sweep = fromSeconds(std::clamp(*end - *start, 0.0, longest));
    }
    return lines;
}

} // namespace zunto
