/*
 * Does the arithmetic on mono samples that the rest of the sound code builds on: converting units,
 * mixing, fading, filtering, resampling and finding where a sound is audible. The functions share
 * no state. Most change the samples they are given, while `quickened` returns new ones. Spans of
 * time become counts through `samplesIn`, so they all hang on the one `sampleRate`.
 */
#include "content/sound/signal/samples.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace zunto::content {

namespace {

using std::numbers::pi;

// Half a cosine wave, which starts and ends flat and so does not click. Over 4 steps it gives 0,
// 0.15, 0.5 and 0.85; 1 itself would be step 4, the first sample that a fade leaves alone.
float ramp(std::size_t step, std::size_t steps)
{
    return static_cast<float>(0.5 - 0.5 * std::cos(pi * static_cast<double>(step) / static_cast<double>(steps)));
}

} // namespace

std::size_t samplesIn(Duration span)
{
    // A negative span counts as none, since a negative number cannot be cast to an unsigned count.
    // 20 ms gives 640.
    return static_cast<std::size_t>(std::llround(std::max(0.0, toSeconds(span)) * sampleRate));
}

Duration lengthOf(std::size_t samples)
{
    return fromSeconds(static_cast<double>(samples) / sampleRate);
}

double gainOfDecibels(double decibels)
{
    return std::pow(10.0, decibels / 20);
}

double hertzOfKey(double key)
{
    return 440 * std::exp2((key - 69) / 12);
}

std::vector<float> floatsIn(std::string_view bytes)
{
    // Bytes left over at the end are dropped: 10 bytes give 2 floats.
    std::vector<float> values(bytes.size() / sizeof(float));
    if (!values.empty())
        std::memcpy(values.data(), bytes.data(), values.size() * sizeof(float));
    return values;
}

void mixInto(Samples& whole, const Samples& part, std::size_t from, double gain)
{
    // Never shortens `whole`. If `from` lies past its end, the gap is filled with zeros.
    whole.resize(std::max(whole.size(), from + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i)
        whole[from + i] += static_cast<float>(part[i] * gain);
}

void amplify(Samples& samples, double gain)
{
    for (float& sample : samples)
        sample = static_cast<float>(sample * gain);
}

void fadeIn(Samples& samples, Duration span)
{
    const std::size_t steps = std::min(samplesIn(span), samples.size());
    for (std::size_t i = 0; i < steps; ++i)
        samples[i] *= ramp(i, steps);
}

void fadeOut(Samples& samples, Duration span)
{
    const std::size_t steps = std::min(samplesIn(span), samples.size());
    // Counts back from the end, so the very last sample is multiplied by 0.
    for (std::size_t i = 0; i < steps; ++i)
        samples[samples.size() - 1 - i] *= ramp(i, steps);
}

void highPass(Samples& samples, double hertz)
{
    // A second-order Butterworth filter.
    const double k = std::tan(pi * hertz / sampleRate);
    const double scale = 1 / (1 + std::numbers::sqrt2 * k + k * k);
    const double back1 = 2 * (k * k - 1) * scale;
    const double back2 = (1 - std::numbers::sqrt2 * k + k * k) * scale;
    double held1 = 0;
    double held2 = 0;
    for (float& sample : samples) {
        const double in = sample * scale;
        const double out = in + held1;
        // `held1` must take the old `held2` before the next line replaces it. The input enters
        // with weights 1, -2 and 1, which add up to 0, so a constant offset dies away.
        held1 = held2 - 2 * in - back1 * out;
        held2 = in - back2 * out;
        sample = static_cast<float>(out);
    }
}

Samples quickened(const Samples& samples, double factor)
{
    constexpr long reach = 8;
    // Playing faster pushes high frequencies past what the rate can carry, so they are filtered
    // out first: a factor of 2 keeps the lower half of the band. Slowing down keeps it all.
    const double band = std::min(1.0, 1 / factor);
    Samples result(static_cast<std::size_t>(static_cast<double>(samples.size()) / factor));
    for (std::size_t i = 0; i < result.size(); ++i) {
        const double at = static_cast<double>(i) * factor;
        const long near = std::lround(at);
        double sum = 0;
        for (long k = std::max(0L, near - reach); k <= std::min(near + reach, std::ssize(samples) - 1); ++k) {
            const double turn = pi * (static_cast<double>(k) - at);
            const double sinc = std::abs(turn) < 1e-9 ? band : std::sin(turn * band) / turn;
            sum += samples[static_cast<std::size_t>(k)] * sinc * (0.5 + 0.5 * std::cos(turn / (reach + 1)));
        }
        result[i] = static_cast<float>(sum);
    }
    return result;
}

Audible audiblePart(const Samples& samples)
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    // The floor is relative to the peak, about 0.002 of it. In pure silence both are 0 and no
    // sample is above the floor, which gives the empty result.
    const auto heard = [floor = peak * gainOfDecibels(-54)](float sample) { return std::abs(sample) > floor; };
    const auto first = std::find_if(samples.begin(), samples.end(), heard);
    if (first == samples.end())
        return {};
    // `base()` of a reverse iterator points one past the sample it found, which makes `end`
    // exclusive.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), heard).base();
    return {static_cast<std::size_t>(first - samples.begin()), static_cast<std::size_t>(last - samples.begin())};
}

} // namespace zunto::content
