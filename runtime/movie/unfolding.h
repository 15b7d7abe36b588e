#pragma once

#include "runtime/movie/packed_points.h"

#include <movie_generated.h>

#include <cmath>

/// What the parts of the movie reader share: the checks on single values, and the way from stored lists to memory.
namespace zunto::reading {

/// Tables may point at one list many times, so the memory that a file unfolds to needs a bound of its own.
inline constexpr std::size_t maxUnfoldedBytes = 96 << 20;

struct Refusal {
    const char* reason;
};

inline void require(bool condition, const char* reason)
{
    if (!condition)
        throw Refusal{reason};
}

inline float sane(float value)
{
    require(std::abs(value) <= maxMagnitude, "a number is too large, or not a number");
    return value;
}

inline float between(float value, float low, float high)
{
    require(value >= low && value <= high, "a number is out of range");
    return value;
}

template <typename Enum>
Enum enumerator(std::uint8_t value, Enum last)
{
    require(value <= static_cast<std::uint8_t>(last), "an enumeration has an unknown value");
    return static_cast<Enum>(value);
}

inline Rect box(const format::Box& stored)
{
    return {sane(stored.x()), sane(stored.y()), between(stored.width(), 0, 2 * maxMagnitude),
            between(stored.height(), 0, 2 * maxMagnitude)};
}

inline Colour colour(std::uint32_t argb)
{
    Colour result = Colour::rgb(argb);
    result.alpha = static_cast<std::uint8_t>(argb >> 24);
    return result;
}

/// Turns what a verified file holds into values, and counts what they cost. Everything here may throw a Refusal.
class Unfolding {
public:
    std::size_t bytes() const { return unfolded; }
    /// The verbs and points of all the paths so far.
    std::int64_t pathElements() const { return elements; }

    void spend(std::size_t more)
    {
        unfolded += more;
        require(unfolded <= maxUnfoldedBytes, "it unfolds to too much memory");
    }

    template <typename Stored, typename Convert>
    auto list(const flatbuffers::Vector<Stored>* stored, Convert convert)
        -> std::vector<decltype(convert(stored->Get(0)))>
    {
        std::vector<decltype(convert(stored->Get(0)))> items;
        if (!stored)
            return items;
        spend(stored->size() * sizeof(items[0]));
        items.reserve(stored->size());
        for (const auto item : *stored)
            items.push_back(convert(item));
        return items;
    }

    Path path(const format::Path& stored);
    Figures figures(const format::Shape& stored);
    /// Refuses and counts all that `figures` would, in a fraction of the time.
    void check(const format::Shape& stored);

private:
    /// Gives the number of its points.
    std::size_t check(const format::Path& stored);
    Stroke stroke(const format::Figure& stored);
    Paint paint(const format::Paint* stored);

    std::size_t unfolded = 0;
    std::int64_t elements = 0;
};

} // namespace zunto::reading
