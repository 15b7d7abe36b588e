#pragma once

#include "content/sound/voice/phrase.h"
#include "content/sound/voice/vocoder.h"

#include <span>

namespace zunto::content {

class Cache;

/// One sound of speech, and the frames that it lasts.
struct Phone {
    std::string name; ///< As in the pronunciation table, without the stress.
    std::size_t word = 0; ///< Its word's place in the phrase.
    std::size_t begin = 0;
    std::size_t end = 0;

    bool isVowel() const { return std::string_view{"aeiou"}.contains(name.front()); }
};

/// A phrase as it is spoken. The pauses are the frames that belong to no phone.
struct Utterance {
    std::vector<VoiceFrame> frames;
    std::vector<Phone> phones;
};

/// The one place that knows which voice speaks, and by what programs. Safe to use from many threads.
class SpeechEngine {
public:
    explicit SpeechEngine(const Cache& cache) : cache(cache) {}

    /// Looks up many phrases at once, which saves `say` a second for each.
    void rehearse(std::span<const Phrase> phrases) const;

    /// At a pace of 1 the voice speaks as it would to an adult.
    Utterance say(const Phrase& phrase, double pace) const;

private:
    const Cache& cache;
};

} // namespace zunto::content
