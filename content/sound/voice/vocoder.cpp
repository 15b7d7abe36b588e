/*
 * Turns voice frames into sound by overlapping short blocks, each one a beat of the vocal cords or
 * a stretch of hiss. vocode walks through time one period after another, asks frameAt for the
 * voice at that moment, has pulse build a block through the Fourier transform, and adds it to the
 * output. The spectrum of a frame comes from its timbre and the tables of basis, which strengthOf
 * reads as well, so its estimate follows what pulse sounds.
 */
#include "content/sound/voice/vocoder.h"

#include "content/sound/signal/fourier.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace zunto::content {

namespace {

using std::numbers::pi;
using Complex = std::complex<float>;

constexpr std::size_t bins = fourierSize / 2 + 1;
constexpr std::size_t terms = VoiceFrame{}.timbre.size();
// Kept as a fraction, since a frame need not be a whole number of samples: at 44100 a second it
// would be 220.5.
constexpr double frameSamples = toSeconds(voiceFrameLength) * sampleRate;
constexpr double binHertz = static_cast<double>(sampleRate) / fourierSize;
constexpr double melWarp = 0.45;
constexpr double presence = 2;
constexpr float fullScale = 32768;
/// Each pulse is drawn this many samples into its block, which leaves room for the ripple before it.
constexpr std::size_t leadIn = 16;

/// What each term of a mel-cepstrum adds to the logarithm of each bin of the spectrum.
struct Basis {
    std::array<std::array<float, bins>, terms> size;
    std::array<std::array<float, bins>, terms> phase;

    // Bends the frequency axis so that low bins get more of the detail. Near zero the warped angle
    // grows (1 + 0.45) / (1 - 0.45), about 2.6 times as fast as the plain one, yet 0 and pi stay
    // where they are. The negative sine as phase makes the response start at the beat and ring
    // after it, not before.
    Basis()
    {
        for (std::size_t bin = 0; bin < bins; ++bin) {
            const double angle = 2 * pi * static_cast<double>(bin) / fourierSize;
            const double warped = angle + 2 * std::atan2(melWarp * std::sin(angle), 1 - melWarp * std::cos(angle));
            for (std::size_t term = 0; term < terms; ++term) {
                size[term][bin] = static_cast<float>(std::cos(static_cast<double>(term) * warped));
                phase[term][bin] = static_cast<float>(-std::sin(static_cast<double>(term) * warped));
            }
        }
    }
};

// Built once, on the first call, even when several threads make it together.
const Basis& basis()
{
    static const Basis tables;
    return tables;
}

std::array<float, bins> weightedSum(const VoiceFrame& frame, const std::array<std::array<float, bins>, terms>& rows)
{
    std::array<float, bins> sum{};
    for (std::size_t term = 0; term < terms; ++term) {
        for (std::size_t bin = 0; bin < bins; ++bin)
            sum[bin] += frame.timbre[term] * rows[term][bin];
    }
    return sum;
}

/// A voice is clear below and airy above; without the air it buzzes.
float hissShare(const VoiceFrame& frame, std::size_t bin)
{
    if (frame.hertz <= 0)
        return 1;
    const auto hertz = static_cast<float>(static_cast<double>(bin) * binHertz);
    const float air = std::clamp((hertz - 3500) / 6000, 0.0005F, 0.85F);
    // At 1950 Hz the ramp is 0.5, so a breath of 0.5 gives a share of 0.25, which outweighs the
    // air there.
    return std::max(air, frame.breath * std::clamp((hertz - 1200) / 1500, 0.0F, 1.0F));
}

/// Breath has no bass. Hiss that is sounded through the timbre of a hum would thump.
Complex breathResponse(std::size_t bin)
{
    constexpr float cornerHertz = 300;
    const Complex frequency{0, static_cast<float>(static_cast<double>(bin) * binHertz)};
    // Squared, this halves the amplitude at 300 Hz and silences bin 0.
    const Complex once = frequency / (frequency + cornerHertz);
    return once * once;
}

// The sample must lie before the end of the frames, which may not be empty.
VoiceFrame frameAt(std::span<const VoiceFrame> frames, double sample)
{
    const double place = sample / frameSamples;
    const auto index = static_cast<std::size_t>(place);
    const auto share = static_cast<float>(place - std::floor(place));
    VoiceFrame frame = frames[index];
    const VoiceFrame& next = frames[std::min(index + 1, frames.size() - 1)];
    // A silent neighbour is not blended in, so the last frame before a pause holds its timbre and
    // gain.
    if (next.gain > 0) {
        for (std::size_t term = 0; term < terms; ++term)
            frame.timbre[term] = std::lerp(frame.timbre[term], next.timbre[term], share);
        // Blended only between two ringing frames, or the pitch would slide toward 0 before an
        // "s".
        if (frame.hertz > 0 && next.hertz > 0)
            frame.hertz = std::lerp(frame.hertz, next.hertz, share);
        frame.gain = std::lerp(frame.gain, next.gain, share);
    }
    return frame;
}

/// How the mouth answers one beat of the vocal cords, together with the breath that flows until the next.
FourierBlock pulse(const VoiceFrame& frame, double period, double delay, std::minstd_rand& random)
{
    FourierBlock block{};
    for (std::size_t i = 0; i < static_cast<std::size_t>(std::lround(period)); ++i) {
        // Uniform noise from -1 to 1 has a variance of 1/3, so the factor of sqrt(3) brings its
        // power to 1.
        const double uniform = static_cast<double>(random()) / std::minstd_rand::max() * 2 - 1;
        block[leadIn + i] = static_cast<float>(uniform * std::numbers::sqrt3);
    }
    toSpectrum(block);

    const auto size = weightedSum(frame, basis().size);
    const auto phase = weightedSum(frame, basis().phase);
    // A turn that grows with each bin shifts the beat in time. The fraction in delay keeps the
    // pitch from being rounded to whole samples.
    const auto delayTurn = static_cast<Complex>(std::polar(1.0, -2 * pi * (leadIn + delay) / fourierSize));
    const float hissGain = frame.hertz > 0 ? 1 + frame.breath : 1;
    // One beat of this height in each period has a mean power of 1, like the noise, so hiss can
    // replace ringing without a change in loudness.
    Complex beat = static_cast<float>(std::sqrt(period));
    for (std::size_t bin = 0; bin < bins; ++bin, beat *= delayTurn) {
        const float hiss = hissShare(frame, bin);
        const Complex source = beat * std::sqrt(1 - hiss) + block[bin] * std::sqrt(hiss) * hissGain;
        block[bin] = source * std::polar(std::exp(size[bin]) * frame.gain / fullScale, phase[bin]);
        if (frame.hertz <= 0)
            block[bin] *= breathResponse(bin);
    }
    // The upper half mirrors the lower one, as the spectrum of a real wave must.
    for (std::size_t bin = bins; bin < fourierSize; ++bin)
        block[bin] = std::conj(block[fourierSize - bin]);
    toWave(block);
    return block;
}

} // namespace

Samples vocode(std::span<const VoiceFrame> frames)
{
    const double end = static_cast<double>(frames.size()) * frameSamples;
    // The last block may start just before the end, so room for a whole block is added.
    Samples samples(static_cast<std::size_t>(end) + fourierSize);
    // The default seed gives the same samples for the same frames.
    std::minstd_rand random;
    for (double at = 0; at < end;) {
        const VoiceFrame frame = frameAt(frames, at);
        // The floor of 60 Hz bounds the period, and with it the noise that pulse writes into a
        // block.
        const double period = frame.hertz > 0 ? sampleRate / std::max(60.0, double{frame.hertz}) : frameSamples;
        if (frame.gain > 0) {
            const FourierBlock block = pulse(frame, period, at - std::floor(at), random);
            for (std::size_t i = 0; i < fourierSize; ++i)
                samples[static_cast<std::size_t>(at) + i] += block[i].real();
        }
        at += period;
    }
    highPass(samples, 90);

    // The voice was recorded dull, and consonants are told apart by their treble.
    Samples treble = samples;
    for (std::size_t i = 1; i < samples.size(); ++i)
        treble[i] = treble[i - 1] + 0.4F * (samples[i] - treble[i - 1]);
    // Twice the signal minus its smoothed copy: slow parts keep a gain of 1, while the highest
    // reach 2 - 0.4 / 1.6 = 1.75.
    amplify(samples, presence);
    mixInto(samples, treble, 0, 1 - presence);
    return samples;
}

double strengthOf(const VoiceFrame& frame)
{
    const auto size = weightedSum(frame, basis().size);
    const double spacing = frame.hertz > 0 ? frame.hertz / binHertz : 1;
    double power = 0;
    // Visits only the harmonics of a ringing sound, each weighted by the spacing. With a spacing
    // of 10, a tenth of the bins count ten times each, which keeps the result comparable with
    // hiss.
    for (double bin = spacing; bin < bins - 1; bin += spacing)
        power += std::exp(2.0 * size[static_cast<std::size_t>(std::lround(bin))]) * spacing;
    return std::sqrt(power / bins) / fullScale;
}

} // namespace zunto::content
