/*
 * Builds effects from oscillators and filtered noise. `perform` strikes each tone as often as it
 * repeats; `strike` asks `pitchAt` for the pitch at every sample and turns it into a value through
 * `overtones` or, for air, a `Band`. One random generator runs through the whole performance, so
 * the order of its draws is part of the sound.
 */
#include "content/sound/effects/tones.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace zunto::content {

namespace {

using std::numbers::pi;

/// From -1 to 1.
double stray(std::minstd_rand& random)
{
    return static_cast<double>(random()) / std::minstd_rand::max() * 2 - 1;
}

// Needs at least one pitch, and none may be zero. The slide is even in musical intervals, not in
// hertz: with 400, 800 and 600 over 0.2 s, the time 0.05 s is halfway through the first slide and
// gives 566.
double pitchAt(const Tone& tone, double time)
{
    const double place = time / tone.length * static_cast<double>(tone.hertz.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    const double from = tone.hertz[index];
    // With a single pitch there is no next one, so it slides to itself.
    const double to = tone.hertz[std::min(index + 1, tone.hertz.size() - 1)];
    const double vibrato = tone.wobble * std::sin(2 * pi * tone.wobbleRate * time);
    return from * std::pow(to / from, place - std::floor(place)) * std::exp2(vibrato / 12);
}

double overtones(Wave wave, double phase, double hertz)
{
    const int count = wave == Wave::Pure ? 1 : wave == Wave::Round ? 4 : 24;
    const double falling = wave == Wave::Round ? 2.2 : 1.2;
    double sum = 0;
    // Stops well below half the sample rate, past which overtones would fold back as false
    // pitches.
    for (int k = 1; k <= count && k * hertz < sampleRate / 3.0; ++k)
        sum += std::sin(k * phase) / std::pow(k, falling);
    return sum;
}

/// A band-pass filter whose centre may move.
struct Band {
    double low = 0;
    double middle = 0;

    double pass(double in, double hertz)
    {
        // The filter becomes unstable when its centre nears the sample rate, hence the ceiling.
        const double turn = 2 * std::sin(pi * std::min(hertz, 5000.0) / sampleRate);
        low += turn * middle;
        middle += turn * (in - low - 0.6 * middle);
        // A higher centre lets a wider band of noise through; the division evens out the loudness.
        return middle / std::sqrt(turn);
    }
};

Samples strike(const Tone& tone, double detune, std::minstd_rand& random)
{
    Samples samples(samplesIn(fromSeconds(tone.length)));
    double phase = 0;
    Band band;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        const double hertz = pitchAt(tone, time) * detune;
        // Adding up the phase keeps the wave continuous while the pitch moves; multiplying pitch
        // by time would not.
        phase += 2 * pi * hertz / sampleRate;
        const double wave =
            tone.wave == Wave::Air ? band.pass(stray(random), hertz) : overtones(tone.wave, phase, hertz);
        samples[i] = static_cast<float>(wave * std::exp(-tone.decay * time / tone.length));
    }
    fadeIn(samples, fromSeconds(tone.attack));
    fadeOut(samples, fromSeconds(std::max(tone.attack, tone.length / 5)));
    return samples;
}

class Tones final : public SoundSource {
public:
    explicit Tones(std::vector<Tone> tones) : tones(std::move(tones)) {}

    std::string definition() const override
    {
        // Writes out every field of a tone, so that different tones give different texts.
        std::string text = "tones";
        for (const Tone& t : tones) {
            text += fmt::format(" ({} [{}] {} {} {} {} {} {} {} {} {} {})", static_cast<int>(t.wave),
                                fmt::join(t.hertz, " "), t.length, t.at, t.attack, t.decay, t.wobble, t.wobbleRate,
                                t.gain, t.times, t.every, t.scatter);
        }
        return text;
    }

    Take perform(const SpeechEngine&) const override
    {
        Take take;
        // A fixed seed makes each performance of the same tones identical.
        std::minstd_rand random{2024};
        for (const Tone& tone : tones) {
            for (int i = 0; i < tone.times; ++i) {
                // The first strike stays exactly at `at`; later ones stray by up to 0.3 of
                // `every`.
                const double beat = i + (tone.scatter > 0 && i > 0 ? 0.3 * stray(random) : 0);
                // Without scatter this is exactly 1, yet the draw still advances the generator.
                const double detune = std::exp2(tone.scatter * stray(random) / 12);
                mixInto(take.samples, strike(tone, detune, random), samplesIn(fromSeconds(tone.at + beat * tone.every)),
                        tone.gain);
            }
        }
        return take;
    }

private:
    std::vector<Tone> tones;
};

} // namespace

std::shared_ptr<const SoundSource> synthesised(std::vector<Tone> tones)
{
    return std::make_shared<Tones>(std::move(tones));
}

} // namespace zunto::content
