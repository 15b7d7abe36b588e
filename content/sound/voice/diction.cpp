#include "content/sound/voice/diction.h"

#include "content/sound/voice/holding.h"

#include <algorithm>
#include <cmath>

namespace zunto::content {

namespace {

using Frames = std::span<VoiceFrame>;

/// The strength of a stop's release in careful speech, some 20 dB below a vowel.
constexpr double releaseStrength = 0.008;

bool isAmong(const Phone& phone, std::initializer_list<std::string_view> names)
{
    return std::ranges::count(names, phone.name) > 0;
}

/// The voice's frames are averages of many recordings, and so blurred. This deepens their resonances again, at the
/// same strength.
void sharpen(VoiceFrame& frame)
{
    const double strength = strengthOf(frame);
    for (std::size_t term = 2; term < frame.timbre.size(); ++term)
        frame.timbre[term] *= 1.3F;
    frame.timbre[0] += static_cast<float>(std::log(strength / strengthOf(frame)));
}

/// Where the voice loses its pitch in a sound that should ring, it rasps, or puts an "h" before a vowel.
void ringThroughout(Frames phone)
{
    const auto rung = std::ranges::find_if(phone, [](const VoiceFrame& frame) { return frame.hertz > 0; });
    float hertz = rung == phone.end() ? 0 : rung->hertz;
    for (VoiceFrame& frame : phone)
        frame.hertz = hertz = frame.hertz > 0 ? frame.hertz : hertz;
}

/// The voice all but swallows a last "t", which is all that tells "cat" from "cap".
void release(Frames stop)
{
    const Frames opening = stop.subspan(stop.size() / 2);
    double strongest = 0;
    for (const VoiceFrame& frame : opening)
        strongest = std::max(strongest, strengthOf(frame));
    for (VoiceFrame& frame : opening) {
        if (frame.hertz == 0)
            frame.gain = static_cast<float>(std::clamp(releaseStrength / strongest, 1.5, 4.0));
    }
}

/// Without a puff of breath between its release and its vowel, "P" is heard as "B". The vowel gives up what is lacking.
void aspirate(Frames stop, Frames vowel)
{
    const auto isShut = [](const VoiceFrame& frame) { return strengthOf(frame) < releaseStrength / 10; };
    auto breath = static_cast<std::size_t>(std::find_if(stop.rbegin(), stop.rend(), isShut) - stop.rbegin());
    const VoiceFrame& puff = stop.back();
    for (VoiceFrame& frame : vowel.first(vowel.size() / 4)) {
        if (++breath > framesIn(65ms))
            break;
        frame.hertz = 0;
        for (std::size_t term = 0; term < frame.timbre.size(); ++term)
            frame.timbre[term] = std::lerp(frame.timbre[term], puff.timbre[term], 0.6F);
        frame.gain = static_cast<float>(1.5 * releaseStrength / strengthOf(frame));
    }
}

} // namespace

void enunciate(Utterance& utterance)
{
    std::ranges::for_each(utterance.frames, sharpen);
    const auto framesOf = [&](const Phone& phone) {
        return Frames{utterance.frames}.subspan(phone.begin, phone.end - phone.begin);
    };

    const std::vector<Phone>& phones = utterance.phones;
    for (std::size_t i = 0; i < phones.size(); ++i) {
        const Phone& phone = phones[i];
        if (phone.isVowel() || isAmong(phone, {"l", "m", "n", "ng", "r", "w", "y"}))
            ringThroughout(framesOf(phone));
        if (isAmong(phone, {"p", "t", "k"}))
            release(framesOf(phone));
        const bool followsOpeningStop = i > 0 && isAmong(phones[i - 1], {"p", "t", "k"}) &&
                                        phones[i - 1].word == phone.word &&
                                        (i == 1 || phones[i - 2].word != phone.word);
        if (followsOpeningStop && phone.isVowel())
            aspirate(framesOf(phones[i - 1]), framesOf(phone));

        for (VoiceFrame& frame : framesOf(phone)) {
            if (isAmong(phone, {"z", "zh", "v", "dh", "jh", "s", "sh", "f", "th"}))
                frame.breath = 0.9F;
            if (frame.hertz == 0 && isAmong(phone, {"f", "th", "hh"}))
                frame.gain = 1.4F;
        }
    }
}

} // namespace zunto::content
