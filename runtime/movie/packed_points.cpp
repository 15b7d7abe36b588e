/*
 * Packs the points of a path into bytes and unpacks them again. packPoints rounds coordinates to
 * whole steps and writes the differences, low group first; unpackPoints adds them up. holdsPoints
 * has to accept the bytes first, because take reads on until a number ends.
 */
#include "runtime/movie/packed_points.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zunto {
namespace {

constexpr std::uint8_t goesOn = 0x80;

std::int64_t stepsOf(float coordinate, int precision)
{
    return std::llround(std::ldexp(coordinate, precision));
}

void put(std::int64_t number, std::vector<std::uint8_t>& bytes)
{
    // Folds the sign into the lowest bit: 3 becomes 6 and -3 becomes 5. A difference of 300
    // becomes 600, written as 0xD8 0x04.
    auto bits = static_cast<std::uint64_t>(number < 0 ? -2 * number - 1 : 2 * number);
    for (; bits >= goesOn; bits >>= 7)
        bytes.push_back(static_cast<std::uint8_t>(bits | goesOn));
    bytes.push_back(static_cast<std::uint8_t>(bits));
}

/// One that is too long gives some other number.
inline double take(const std::uint8_t*& bytes)
{
    constexpr int lastShift = 49;
    std::int64_t bits = *bytes & ~goesOn;
    // The shift stays at 49 for overlong numbers, so it never leaves the 64 bits.
    for (int shift = 7; *bytes++ >= goesOn; shift = std::min(shift + 7, lastShift))
        bits |= std::int64_t{*bytes & ~goesOn} << shift;
    return double(bits >> 1 ^ -(bits & 1));
}

} // namespace

int precisionFor(const Rect& picture)
{
    constexpr double fewestStepsAcross = 4096;
    const double side = std::max(picture.width, picture.height);
    int precision = usualPrecision;
    // A side of 16 units has 512 steps at precision 5, so it rises to 8, which gives 4096.
    while (precision < highestPrecision && std::ldexp(side, precision) < fewestStepsAcross)
        ++precision;
    return precision;
}

std::vector<std::uint8_t> packPoints(std::span<const Path::Vertex> points, int precision)
{
    std::vector<std::uint8_t> bytes;
    // Written so that a coordinate that is not a number is out of range too.
    const auto inRange = [](float coordinate) { return std::abs(coordinate) <= maxMagnitude; };
    Path::Vertex last;
    for (const Path::Vertex point : points) {
        if (!inRange(point.x) || !inRange(point.y))
            continue;
        // Both positions are rounded before they are subtracted, so rounding errors do not add up
        // along the path.
        put(stepsOf(point.x, precision) - stepsOf(last.x, precision), bytes);
        put(stepsOf(point.y, precision) - stepsOf(last.y, precision), bytes);
        last = point;
    }
    return bytes;
}

bool holdsPoints(std::span<const std::uint8_t> bytes, std::size_t count)
{
    return std::cmp_equal(std::ranges::count_if(bytes, [](std::uint8_t byte) { return byte < goesOn; }), 2 * count) &&
           (bytes.empty() || bytes.back() < goesOn);
}

std::vector<Path::Vertex> unpackPoints(const std::uint8_t* bytes, std::size_t count, int precision)
{
    const double step = std::ldexp(1.0, -precision);
    const auto bounded = [](double coordinate) { return float(std::clamp(coordinate, -maxMagnitude, maxMagnitude)); };
    std::vector<Path::Vertex> points(count);
    Point at;
    for (Path::Vertex& point : points) {
        at.x += take(bytes) * step;
        at.y += take(bytes) * step;
        point = {bounded(at.x), bounded(at.y)};
    }
    return points;
}

} // namespace zunto
