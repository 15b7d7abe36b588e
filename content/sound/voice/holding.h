#pragma once

#include "content/sound/voice/vocoder.h"

namespace zunto::content {

std::size_t framesIn(Duration span);

/// A phone made to last a number of frames. It starts and ends at its spoken pace and lingers at `heart`, a share of
/// the way through it: so a long "eye" is sung as "aaah-ee", not as a slow slide.
std::vector<VoiceFrame> heldFor(std::span<const VoiceFrame> phone, std::size_t count, double heart);

} // namespace zunto::content
