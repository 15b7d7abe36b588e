#pragma once

#include <expected>
#include <string>

namespace zunto {

/// How everything that takes bytes or files from outside fails: with a reason that is fit for the log.
template <typename T = void>
using Result = std::expected<T, std::string>;

inline std::unexpected<std::string> failure(std::string reason)
{
    return std::unexpected<std::string>{std::move(reason)};
}

} // namespace zunto
