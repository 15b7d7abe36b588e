#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace zunto {

/// The stretches between the separators, empty ones too. There is always at least one.
std::vector<std::string_view> piecesOf(std::string_view text, char separator);

/// Without the white space around it.
std::string_view trimmed(std::string_view text);

/// The finite decimal number that is all of the text, but for white space around it.
std::optional<double> numberIn(std::string_view text);

} // namespace zunto
