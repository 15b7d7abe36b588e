#pragma once

#include <fmt/core.h>

#include <string_view>

/// The one log, on standard error. Only warnings show unless it is made verbose.
namespace zunto::log {

enum class Level { Trace, Warning, Silent };

void setLevel(Level lowestShown);
void write(Level level, std::string_view line);

template <typename... Args>
void trace(fmt::format_string<Args...> text, Args&&... args)
{
    write(Level::Trace, fmt::vformat(text, fmt::make_format_args(args...)));
}

template <typename... Args>
void warn(fmt::format_string<Args...> text, Args&&... args)
{
    write(Level::Warning, fmt::vformat(text, fmt::make_format_args(args...)));
}

} // namespace zunto::log
