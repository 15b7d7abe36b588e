#pragma once

#include "content/sound/signal/samples.h"

#include <array>
#include <span>

namespace zunto::content {

constexpr Duration voiceFrameLength = 5ms;

/// The voice at one moment. Speech becomes song by repeating frames and changing their pitch.
struct VoiceFrame {
    std::array<float, 45> timbre{}; ///< The resonances of the mouth, as a mel-cepstrum.
    float hertz = 0; ///< 0 where the voice does not ring, as in "s".
    float breath = 0; ///< How much of a ringing sound's treble is hiss, as in "z": from 0 to 1.
    float gain = 0; ///< 1 as spoken.
};

/// Sounds the frames, one after another.
Samples vocode(std::span<const VoiceFrame> frames);

/// The root mean square of what a frame sounds, before its gain.
double strengthOf(const VoiceFrame& frame);

} // namespace zunto::content
