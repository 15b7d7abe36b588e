#pragma once

#include "content/sound/music/arrangement.h"
#include "content/sound/signal/samples.h"

namespace zunto::content {

/// A stem as a standard MIDI file that lasts until its last note has rung out.
std::string midiFileOf(const Stem& stem);

/// Plays each stem and mixes them by their decibels, with a melody at the given loudness.
Samples play(const std::vector<Stem>& stems, double loudness);

} // namespace zunto::content
