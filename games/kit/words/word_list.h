#pragma once

#include <array>
#include <span>
#include <string_view>

namespace zunto {

/// Any of the constant lists of this folder. They need no library, so the content build reads them too.
using WordList = std::span<const std::string_view>;

} // namespace zunto
