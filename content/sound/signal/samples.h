#pragma once

#include "runtime/base/duration.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace zunto::content {

/// Every sound is mono, at the voice's own rate.
constexpr int sampleRate = 32000;

/// Full scale is 1.
using Samples = std::vector<float>;

std::size_t samplesIn(Duration span);
Duration lengthOf(std::size_t samples);
double gainOfDecibels(double decibels);
/// Of a MIDI key, which may be fractional: 69 is the A above middle C.
double hertzOfKey(double key);

/// Reads 32-bit floats in this machine's byte order.
std::vector<float> floatsIn(std::string_view bytes);

/// Adds one sound to another, which grows as needed.
void mixInto(Samples& whole, const Samples& part, std::size_t from = 0, double gain = 1);
void amplify(Samples& samples, double gain);
void fadeIn(Samples& samples, Duration span);
void fadeOut(Samples& samples, Duration span);
/// Takes away what lies below a frequency: rumble, and any offset from zero.
void highPass(Samples& samples, double hertz);
/// Played faster, and so higher, by a factor.
Samples quickened(const Samples& samples, double factor);

/// The samples from the first that is heard up to just past the last. Empty for silence.
struct Audible {
    std::size_t begin = 0;
    std::size_t end = 0;
};
Audible audiblePart(const Samples& samples);

} // namespace zunto::content
