#pragma once

#include "content/sound/score.h"
#include "content/sound/sound_source.h"

#include <memory>

namespace zunto::content {

enum class Performance {
    Looped, ///< What rings on after the last bar is heard over the first.
    Once,
    Sung,
};

std::shared_ptr<const SoundSource> performed(const Score& score, Performance performance);

} // namespace zunto::content
