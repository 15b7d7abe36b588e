#pragma once

#include "content/sound/sound_source.h"

#include <memory>

namespace zunto::content {

enum class Wave {
    Pure, ///< A whistle or a bubble.
    Round, ///< A few soft overtones: a toy's beep.
    Reedy, ///< Many overtones: a horn, a spring, an engine.
    Air, ///< Noise in a band round the pitch: a swish, a crunch, water.
};

/// One strand of a synthesised effect. Times are in seconds.
struct Tone {
    Wave wave = Wave::Pure;
    std::vector<double> hertz; ///< The pitch slides evenly through these.
    double length = 0.2;
    double at = 0;
    double attack = 0.004;
    double decay = 0; ///< How many times it falls to a third on its way; 0 holds it.
    double wobble = 0; ///< Semitones of vibrato.
    double wobbleRate = 6;
    double gain = 1;
    int times = 1;
    double every = 0;
    double scatter = 0; ///< Semitones by which each repeat strays; it then strays in time too.
};

std::shared_ptr<const SoundSource> synthesised(std::vector<Tone> tones);

} // namespace zunto::content
