/*
 * Parses the command line in one pass, with flags matched whole and the other options split into
 * name and value. The first bad argument ends the parsing with a reason for the user. When an
 * option is repeated, the last value holds.
 */
#include "platform/program/options.h"

#include <fmt/core.h>

#include <charconv>

namespace zunto {
namespace {

constexpr Size smallest{320, 240};
constexpr int longestSide = 8192;

/// 0 for anything but a whole number.
int wholeNumber(std::string_view text)
{
    int number = 0;
    const char* end = text.data() + text.size();
    // Accepted only if the number reaches the end of the text, so "12a" gives 0. Empty and
    // overflowing text leave the number at its initial 0. A negative number does come through, and
    // the size limits refuse it.
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

Result<Size> parseSize(std::string_view text)
{
    const std::size_t cross = text.find('x');
    const int width = wholeNumber(text.substr(0, cross));
    // Without an "x" the height is 0, which the lower limit then refuses.
    const int height = cross == std::string_view::npos ? 0 : wholeNumber(text.substr(cross + 1));
    // The height needs no upper limit of its own, as it may not exceed the width. A square such as
    // 500x500 passes.
    if (width < smallest.width || height < smallest.height || width > longestSide || height > width)
        return failure(fmt::format("--size takes WxH, from {}x{} to {} wide and no higher than wide, not \"{}\"",
                                   smallest.width, smallest.height, longestSide, text));
    return Size{double(width), double(height)};
}

// The pointer leads into the caller's options and is null for anything that is not a flag.
bool* flagNamed(std::string_view name, Options& options)
{
    const std::pair<std::string_view, bool*> flags[] = {{"--fullscreen", &options.fullscreen},
                                                        {"--verbose", &options.verbose},
                                                        {"--help", &options.help},
                                                        {"--version", &options.version}};
    for (const auto& [known, flag] : flags)
        if (name == known)
            return flag;
    return nullptr;
}

} // namespace

Result<Options> parseOptions(std::span<const std::string_view> arguments)
{
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view argument = *next++;
        if (bool* flag = flagNamed(argument, options)) {
            *flag = true;
            continue;
        }
        // With no "=" the name is the whole argument. "--size=800x600" gives the name "--size",
        // and "--fullscreen=1" is refused as unknown because flags take no value.
        const std::string_view name = argument.substr(0, argument.find('='));
        if (name != "--size" && name != "--storage" && name != "--settings")
            return failure(fmt::format("unknown option \"{}\"; --help lists the options", argument));
        std::string_view value;
        // The next argument is consumed only if it does not look like an option: "--storage
        // --verbose" lacks a value. A value that itself starts with "--" needs the form with "=".
        if (name != argument)
            value = argument.substr(name.size() + 1);
        else if (next != arguments.end() && !next->starts_with("--"))
            value = *next++;
        // "--storage=" is refused too, because an empty path stands for an option that was not
        // given.
        if (value.empty())
            return failure(fmt::format("{} needs a value", name));

        if (name != "--size")
            (name == "--storage" ? options.storageFolder : options.settingsFile) = value;
        else if (const auto size = parseSize(value))
            options.size = *size;
        else
            return failure(size.error());
    }
    return options;
}

} // namespace zunto
