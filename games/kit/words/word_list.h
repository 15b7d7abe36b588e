#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace zunto {

/// Any of the constant lists of this folder. They need no library, so the content build reads them too.
using WordList = std::span<const std::string_view>;

/// A list less the `count` entries that begin at `first`, in the list's order.
template <std::size_t first, std::size_t count, std::size_t size>
    requires(first + count <= size)
constexpr std::array<std::string_view, size - count> without(const std::array<std::string_view, size>& list)
{
    std::array<std::string_view, size - count> kept{};
    for (std::size_t k = 0, to = 0; k < size; ++k) {
        if (k < first || k >= first + count)
            kept[to++] = list[k];
    }
    return kept;
}

} // namespace zunto
