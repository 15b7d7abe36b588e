/*
 * Turns the command line into options, read as pairs of a name and its value. Anything that does
 * not fit throws std::invalid_argument with the offending text, and options not given keep their
 * defaults.
 */
#include "tests/playtest/program/commands.h"

#include <charconv>
#include <stdexcept>

namespace zunto {
namespace {

template <typename Number>
Number numberIn(std::string_view text, Number least)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be the number: "12x" stops short of the end and an empty text has no
    // digits, so both are refused.
    if (error != std::errc{} || end != text.end() || number < least)
        throw std::invalid_argument{"bad number: " + std::string{text}};
    return number;
}

Size sizeIn(std::string_view text)
{
    const auto cross = text.find('x');
    if (cross == text.npos)
        throw std::invalid_argument{"a size is WxH, not " + std::string{text}};
    // "800x480" gives 800 by 480. The split is at the first x, so "800x480x2" fails on "480x2",
    // and "800x" on its empty height.
    return {double(numberIn(text.substr(0, cross), 1)), double(numberIn(text.substr(cross + 1), 1))};
}

} // namespace

PlaytestOptions parsePlaytestOptions(std::span<char* const> arguments, Size usualSize)
{
    PlaytestOptions options{.size = usualSize};
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string name = arguments[i];
        // A name in last place has no value after it, and reading one would go past the end.
        if (i + 1 == arguments.size())
            throw std::invalid_argument{name + " lacks its value"};
        const std::string_view value = arguments[i + 1];
        if (name == "--item")
            options.items = value;
        else if (name == "--size")
            options.size = sizeIn(value);
        else if (name == "--seed")
            options.seed = numberIn<std::uint64_t>(value, 0);
        else if (name == "--shots")
            options.shots = value;
        else if (name == "--film")
            options.film = numberIn(value, 0);
        else if (name == "--per-driver")
            options.perDriver = numberIn(value, 1);
        else if (name == "--events")
            options.events = numberIn<std::uint64_t>(value, 1);
        else if (name == "--jobs")
            options.jobs = numberIn(value, 1);
        else
            throw std::invalid_argument{"unknown option " + name};
    }
    return options;
}

} // namespace zunto
