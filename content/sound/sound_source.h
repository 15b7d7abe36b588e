#pragma once

#include "content/sound/signal/samples.h"
#include "content/sound/studio.h"
#include "content/sound/voice/speech_engine.h"

namespace zunto::content {

/// A sound before it is levelled and encoded.
struct Take {
    Samples samples;
    std::vector<WordTime> words;
    bool exactLength = false; ///< Its silences are meant, and are not to be trimmed.
};

/// One way of making a sound: speaking, playing a score, cutting a recording. Immutable.
class SoundSource {
public:
    virtual ~SoundSource() = default;

    /// Everything that decides the samples, so that a changed table row makes a new sound.
    virtual std::string definition() const = 0;

    /// What `perform` will ask the speech engine to say.
    virtual std::vector<Phrase> phrases() const { return {}; }

    virtual Take perform(const SpeechEngine& engine) const = 0;
};

/// Performs a sound, trims the silence round it and levels it for its kind.
Take finishedTake(const Sound& sound, const SpeechEngine& engine);

} // namespace zunto::content
