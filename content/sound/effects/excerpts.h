#pragma once

#include "content/sound/sound_source.h"

#include <memory>

namespace zunto::content {

/// The installed collections of recordings.
enum class Collection {
    Stamps, ///< Named by their path without ".ogg": "animals/birds/owl".
    Arcade, ///< Named by their file without ".wav": "cheer".
    Transport, ///< Named by their number in the archive.
};

/// The liveliest stretch of a recording, at most `longest` long.
std::shared_ptr<const SoundSource> excerpt(Collection collection, std::string name, Duration longest);

/// Who made each recording of the transport collection, a line for each.
std::string transportCredits();

} // namespace zunto::content
