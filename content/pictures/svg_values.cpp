/*
 * Reads SVG attribute values by cutting pieces off the front of a string view. takeUntil does the
 * cutting, and numbers reads the figures for number, colour and transform. Text that these cannot
 * read ends in refuse, which throws, while reference and declaration return an empty view when
 * they find nothing. Their results point into the caller's text, which must outlive them.
 */
#include "content/pictures/svg_values.h"

#include "content/movie/content_error.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

namespace zunto::content::svg {
namespace {

constexpr std::string_view separators = " ,\t\r\n";

std::string_view trimmed(std::string_view text)
{
    // For text of separators alone the search finds nothing, so the prefix is capped at the whole
    // size. The line below then adds 1 to npos, which wraps to 0 and gives an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(separators), text.size()));
    return text.substr(0, text.find_last_not_of(separators) + 1);
}

/// Takes the text up to the next `mark` off the front of `text`, with the mark.
std::string_view takeUntil(std::string_view& text, char mark)
{
    // Without the mark, all of the text is taken and nothing is left, so loops over takeUntil come
    // to an end.
    const std::string_view taken = text.substr(0, text.find(mark));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return trimmed(taken);
}

[[noreturn]] void refuse(std::string_view what, std::string_view text)
{
    throw ContentError{"\"{}\" is not {}", text, what};
}

Matrix transformStep(std::string_view name, const std::vector<double>& n)
{
    // A function, so that n[0] is read after the count has been checked. An angle of 45 gives a
    // slope of 1.
    const auto slope = [&] { return std::tan(n[0] * std::numbers::pi / 180); };
    if (name == "matrix" && n.size() == 6)
        return {n[0], n[1], n[2], n[3], n[4], n[5]};
    if (name == "translate" && !n.empty())
        return Matrix::translation({n[0], n.size() > 1 ? n[1] : 0});
    // With one number, front and back are the same, so scale(2) is even on both axes.
    if (name == "scale" && !n.empty())
        return Matrix::scaling(n.front(), n.back());
    if (name == "rotate" && n.size() == 1)
        return Matrix::rotation(n[0]);
    // The rightmost step applies first: the given point moves to the origin, the turn happens
    // there, and the point moves back.
    if (name == "rotate" && n.size() == 3)
        return Matrix::translation({n[1], n[2]}) * Matrix::rotation(n[0]) * Matrix::translation({-n[1], -n[2]});
    if (name == "skewX" && n.size() == 1)
        return {.c = slope()};
    if (name == "skewY" && n.size() == 1)
        return {.b = slope()};
    refuse("a transform", name);
}

} // namespace

std::vector<double> numbers(std::string_view text)
{
    std::vector<double> values;
    // from_chars stops where a number ends, so "1-2" gives 1 and -2 without a blank. A unit is
    // refused: "5px" gives 5 and then fails at "px".
    for (auto rest = trimmed(text); !rest.empty(); rest = trimmed(rest)) {
        double value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc{})
            refuse("a list of numbers", text);
        rest.remove_prefix(std::size_t(end - rest.data()));
        if (rest.starts_with('%')) {
            value /= 100;
            rest.remove_prefix(1);
        }
        values.push_back(value);
    }
    return values;
}

double number(std::string_view text, double fallback)
{
    const auto values = numbers(text);
    if (values.size() > 1)
        refuse("one number", text);
    return values.empty() ? fallback : values.front();
}

Colour colour(std::string_view text)
{
    static constexpr auto names = std::to_array<std::pair<std::string_view, std::uint32_t>>({{"black", 0x000000},
                                                                                             {"white", 0xFFFFFF},
                                                                                             {"gray", 0x808080},
                                                                                             {"silver", 0xC0C0C0},
                                                                                             {"red", 0xFF0000},
                                                                                             {"orange", 0xFFA500},
                                                                                             {"gold", 0xFFD700},
                                                                                             {"yellow", 0xFFFF00},
                                                                                             {"green", 0x008000},
                                                                                             {"blue", 0x0000FF}});
    for (const auto& [name, value] : names)
        if (name == text)
            return Colour::rgb(value);

    // Works on a copy, since `text` is still needed whole for the hexadecimal form and for
    // messages. A colour without "(" is taken whole and does not start with "rgb".
    if (auto rest = text; takeUntil(rest, '(').starts_with("rgb")) {
        const auto n = numbers(takeUntil(rest, ')'));
        if (n.size() < 3)
            refuse("a colour", text);
        return Colour{std::uint8_t(n[0]), std::uint8_t(n[1]), std::uint8_t(n[2])}.withAlpha(n.size() > 3 ? n[3] : 1);
    }

    std::uint32_t value = 0;
    const char* const end = text.data() + text.size();
    // Three or six digits must follow the "#", and reading must reach the end, which rules out
    // other characters.
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7) ||
        std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        refuse("a colour", text);
    if (text.size() == 4)
        value = ((value & 0xF00) << 8 | (value & 0x0F0) << 4 | (value & 0x00F)) * 0x11;
    return Colour::rgb(value);
}

Matrix transform(std::string_view text)
{
    Matrix matrix;
    while (!trimmed(text).empty()) {
        const auto name = takeUntil(text, '(');
        // Each step goes to the right of those before it, so the last in the list acts on the
        // shape first.
        matrix = matrix * transformStep(name, numbers(takeUntil(text, ')')));
    }
    return matrix;
}

std::string_view reference(std::string_view text)
{
    // Drops all up to the "#". In "url(#a)" the next call stops at the bracket; in "#a" it takes
    // the rest.
    takeUntil(text, '#');
    return takeUntil(text, ')');
}

std::string_view declaration(std::string_view style, std::string_view property)
{
    while (!style.empty()) {
        auto entry = takeUntil(style, ';');
        // Whole names are compared, so "fill" does not match "fill-opacity". After the call,
        // `entry` holds just the value.
        if (takeUntil(entry, ':') == property)
            return trimmed(entry);
    }
    return {};
}

} // namespace zunto::content::svg
