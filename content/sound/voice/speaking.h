#pragma once

#include "content/sound/sound_source.h"

#include <memory>

namespace zunto::content {

/// A way of speaking.
struct Manner {
    double pace = 1;
    double lift = 0; ///< Semitones above the voice's own pitch.
    double liveliness = 1; ///< How much wider than its own the voice's melody is.
    Duration betweenSentences = 350ms;
    bool keepsWriting = false; ///< Its word times quote the text. Otherwise "Cat" and "cat." are the same sound.
};

/// A text, read a sentence at a time.
std::shared_ptr<const SoundSource> spoken(std::string_view text, const Manner& manner);

} // namespace zunto::content
