#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace zunto::content {

/// Stops the content build. The message names the thing that is wrong; the workshop adds the recipe.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& message) : std::runtime_error{message} {}

    template <typename First, typename... Rest>
    ContentError(fmt::format_string<const First&, const Rest&...> text, const First& first, const Rest&... rest)
        : std::runtime_error{fmt::vformat(text, fmt::make_format_args(first, rest...))}
    {
    }
};

} // namespace zunto::content
