#pragma once

#include "runtime/base/duration.h"

#include <optional>
#include <string>
#include <vector>

namespace zunto {

/// Songs count time in half seconds. This is the step that is nearest to a moment of the music.
int stepAt(Duration position);

struct TimedLine {
    std::optional<int> step; ///< At which it is shown. A line whose start is no number is never due.
    Duration sweep{}; ///< How long the highlight takes to cross it.
    std::string text;
};

/// Reads a catalog's "start$end$text$" for each line, with times in seconds. Any text gives some list of lines.
std::vector<TimedLine> parseLyrics(std::string_view timing);

} // namespace zunto
