#pragma once

#include "runtime/movie/shape.h"

#include <span>

/// The points of a path as a file holds them, in about a third of the room of floats. Each coordinate is a whole number
/// of steps from the one before it, written in seven-bit groups with the sign in the lowest bit.
namespace zunto {

/// A step is two to the power of minus `precision` units.
inline constexpr int usualPrecision = 5;
inline constexpr int highestPrecision = 24;

/// The usual one, or a higher one for a picture that is so small that it will be shown enlarged.
int precisionFor(const Rect& picture);

/// No coordinate is larger than this. A point that is larger, or not a number, is left out, which makes its path one
/// that a reader refuses.
inline constexpr double maxMagnitude = 1e6;

std::vector<std::uint8_t> packPoints(std::span<const Path::Vertex> points, int precision);
/// Whether the bytes are exactly that many points. This is many times quicker than unpacking them.
bool holdsPoints(std::span<const std::uint8_t> bytes, std::size_t count);
/// For bytes that hold that many points.
std::vector<Path::Vertex> unpackPoints(const std::uint8_t* bytes, std::size_t count, int precision);

} // namespace zunto
