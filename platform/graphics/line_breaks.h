#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace zunto {

/// The characters of one line, without the blanks or the line feed at which it was broken.
struct LineSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
};

/// Breaks at line feeds and, unless `width` is 0, wherever a line would grow wider: after blanks and hyphens, between
/// Chinese characters, and inside a word only if it is too wide by itself. Korean words stay whole, as English ones
/// do. There is always at least one line.
std::vector<LineSpan> breakLines(std::u32string_view text, std::span<const double> advances, double width);

} // namespace zunto
