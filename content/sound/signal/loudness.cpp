#include "content/sound/signal/loudness.h"

#include <algorithm>
#include <cmath>

namespace zunto::content {

namespace {

constexpr double silence = -200;
/// Leaves room for the overshoot of an MP3 decoder.
constexpr float ceiling = 0.78F;

/// Lowers the gain around each peak just enough, sliding down before it and up after it.
void limit(Samples& samples)
{
    constexpr float fall = 1.0F / 100;
    constexpr float rise = 1.0F / 700;
    Samples gains(samples.size());
    float gain = 1;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        gain = std::min(gain + (1 - gain) * rise, ceiling / std::max(ceiling, std::abs(samples[i])));
        gains[i] = gain;
    }
    gain = 1;
    for (std::size_t i = samples.size(); i-- > 0;) {
        gain = std::min(gain + fall * gain, gains[i]);
        samples[i] *= gain;
    }
}

} // namespace

double loudnessOf(const Samples& samples)
{
    constexpr std::size_t window = sampleRate / 20;
    Samples weighted = samples;
    Samples treble = samples;
    highPass(weighted, 90);
    highPass(treble, 2500);

    // The mean of a sliding window's power, in which each moment counts by its own power.
    const auto energyAt = [&](std::size_t i) {
        return i < samples.size() ? double{weighted[i]} * weighted[i] + 2.0 * treble[i] * treble[i] : 0.0;
    };
    double energy = 0;
    double sum = 0;
    double sumOfSquares = 0;
    for (std::size_t i = 0; i < samples.size() + window; ++i) {
        energy += energyAt(i) - (i >= window ? energyAt(i - window) : 0);
        sum += energy;
        sumOfSquares += energy * energy;
    }
    return sum > 0 ? 10 * std::log10(sumOfSquares / sum / window) : silence;
}

double loudnessFor(SoundKind kind)
{
    switch (kind) {
    case SoundKind::Voice: return -16;
    case SoundKind::Song: return -17;
    case SoundKind::Effect: return -20;
    case SoundKind::Music: return -28;
    }
    return silence;
}

void setLoudness(Samples& samples, double loudness)
{
    if (const double present = loudnessOf(samples); present > silence)
        amplify(samples, gainOfDecibels(loudness - present));
}

void level(Samples& samples, double loudness)
{
    // Limiting takes some loudness away again, so a sound with sharp peaks needs several rounds.
    for (int round = 0; round < 8; ++round) {
        setLoudness(samples, loudness);
        limit(samples);
        if (loudnessOf(samples) > loudness - 0.3)
            return;
    }
}

} // namespace zunto::content
