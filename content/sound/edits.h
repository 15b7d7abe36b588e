/*
 * Declares functions that return a source holding its parts and settings; the samples are worked
 * out when that source is performed.
 */
#pragma once

#include "content/sound/sound_source.h"

#include <memory>

/// Sounds made of other sounds.
namespace zunto::content {

std::shared_ptr<const SoundSource> joined(std::vector<Sound> parts, Duration gap);
std::shared_ptr<const SoundSource> overlaid(Sound under, Sound over, Duration from);
std::shared_ptr<const SoundSource> repitched(Sound sound, double semitones);
std::shared_ptr<const SoundSource> cutTo(Sound sound, Duration length);

} // namespace zunto::content
