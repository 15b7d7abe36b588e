#pragma once

#include "content/sound/signal/samples.h"
#include "content/sound/sound.h"

namespace zunto::content {

/// In decibels of full scale, weighted as the ear hears: rumble counts less and hiss more, and pauses not at all.
double loudnessOf(const Samples& samples);

/// The loudness that sounds of a kind are given.
double loudnessFor(SoundKind kind);

/// Brings a sound to a loudness, whatever becomes of its peaks. For the parts of a mix.
void setLoudness(Samples& samples, double loudness);

/// Brings a finished sound to a loudness, and eases down the peaks that would clip.
void level(Samples& samples, double loudness);

} // namespace zunto::content
