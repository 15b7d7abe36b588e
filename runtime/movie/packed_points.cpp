#include "runtime/movie/packed_points.h"

#include <algorithm>
#include <cmath>

namespace zunto {
namespace {

constexpr std::uint8_t goesOn = 0x80;
constexpr int longestNumber = 7 * 7; ///< In bits.

/// What is too large or not a number becomes so large that a reader refuses it.
std::int64_t stepsOf(float coordinate, int precision)
{
    constexpr float tooLarge = 1 << 22;
    return std::llround(std::ldexp(std::abs(coordinate) < tooLarge ? coordinate : tooLarge, precision));
}

void put(std::int64_t number, std::vector<std::uint8_t>& bytes)
{
    auto bits = static_cast<std::uint64_t>(number < 0 ? -2 * number - 1 : 2 * number);
    for (; bits >= goesOn; bits >>= 7)
        bytes.push_back(static_cast<std::uint8_t>(bits | goesOn));
    bytes.push_back(static_cast<std::uint8_t>(bits));
}

std::optional<std::int64_t> take(std::span<const std::uint8_t>& bytes)
{
    std::int64_t bits = 0;
    for (int shift = 0; shift < longestNumber && !bytes.empty(); shift += 7) {
        const std::uint8_t byte = bytes.front();
        bytes = bytes.subspan(1);
        bits |= std::int64_t{byte & ~goesOn} << shift;
        if (byte < goesOn)
            return bits >> 1 ^ -(bits & 1);
    }
    return std::nullopt;
}

} // namespace

int precisionFor(const Rect& picture)
{
    constexpr double fewestStepsAcross = 4096;
    const double side = std::max(picture.width, picture.height);
    int precision = usualPrecision;
    while (precision < highestPrecision && std::ldexp(side, precision) < fewestStepsAcross)
        ++precision;
    return precision;
}

std::vector<std::uint8_t> packPoints(std::span<const Path::Vertex> points, int precision)
{
    std::vector<std::uint8_t> bytes;
    Path::Vertex last;
    for (const Path::Vertex point : points) {
        put(stepsOf(point.x, precision) - stepsOf(last.x, precision), bytes);
        put(stepsOf(point.y, precision) - stepsOf(last.y, precision), bytes);
        last = point;
    }
    return bytes;
}

std::optional<std::vector<Path::Vertex>> unpackPoints(std::span<const std::uint8_t> bytes, std::size_t count,
                                                      int precision)
{
    if (precision > highestPrecision || 2 * count > bytes.size())
        return std::nullopt;
    const double step = 1.0 / (1 << precision);
    std::vector<Path::Vertex> points(count);
    Point at;
    for (Path::Vertex& point : points) {
        const auto across = take(bytes);
        const auto down = take(bytes);
        if (!across || !down)
            return std::nullopt;
        at = {at.x + double(*across) * step, at.y + double(*down) * step};
        point = {float(at.x), float(at.y)};
    }
    return bytes.empty() ? std::optional{std::move(points)} : std::nullopt;
}

} // namespace zunto
