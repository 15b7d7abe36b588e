#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace zunto {

/// The source of all chance. The same seed gives the same draws on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// Uniform in [0, 1).
    double uniform();
    /// Uniform in [low, high).
    double between(double low, double high) { return low + uniform() * (high - low); }
    /// A whole number from min to max, both included.
    int randomRange(int min, int max) { return min + static_cast<int>(uniform() * (max - min + 1)); }

    /// One of the items, of which there must be at least one.
    auto pick(const auto& items) { return std::begin(items)[randomRange(0, static_cast<int>(std::size(items)) - 1)]; }

    /// Shuffles in place, every order being equally likely.
    template <typename List>
    List& ShuffleArray(List& list)
    {
        for (int i = static_cast<int>(std::size(list)) - 1; i >= 0; --i)
            std::swap(list[i], list[randomRange(0, i)]);
        return list;
    }

private:
    std::uint64_t state;
};

} // namespace zunto
