#pragma once

#include <string_view>

namespace zunto::content {

/// The phones of a word in small letters, or of "word#sense". Empty where the speech engine's dictionary will do.
std::string_view pronunciationOf(std::string_view word);

} // namespace zunto::content
