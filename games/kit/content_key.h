#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <ranges>

namespace zunto {

/// What follows the "_" in an item's name, which picks a game's content: a level, a letter, the row of a table. A name
/// without "_" gives 0. Every reading but `number` is empty where the number picks nothing, so that no game indexes
/// with it unchecked. It needs no library, so that recipes read it too.
class ContentKey {
public:
    static constexpr int letters = 26;
    /// The letter Z once more, as "zed".
    static constexpr int zed = 27;

    constexpr ContentKey() = default;
    constexpr explicit ContentKey(int number) : value(number) {}

    /// As the name gives it.
    constexpr int number() const { return value; }

    /// Counting from 0; none for a number below 1.
    constexpr std::optional<std::size_t> index() const
    {
        return value >= 1 ? std::optional{std::size_t(value - 1)} : std::nullopt;
    }

    /// The capital letter: "A" for 1 to "Z" for 26, and "Z" for 27 too; none outside them.
    constexpr std::optional<char> letter() const
    {
        if (value >= 1 && value <= letters)
            return char('A' + value - 1);
        return value == zed ? std::optional{'Z'} : std::nullopt;
    }

    /// Whether the number picks one of `count` things, counting from 1.
    constexpr bool within(std::size_t count) const { return index() && *index() < count; }

    /// The row of a table that the number picks, counting from 1; none outside the table.
    template <std::ranges::random_access_range Table>
    constexpr auto row(const Table& table) const -> std::optional<std::ranges::range_value_t<Table>>
    {
        if (!within(std::size(table)))
            return std::nullopt;
        return std::ranges::begin(table)[std::ptrdiff_t(*index())];
    }

    friend constexpr bool operator==(ContentKey, ContentKey) = default;

private:
    int value = 0;
};

} // namespace zunto
