#pragma once

#include "content/sound/music/note.h"
#include "content/sound/voice/speech_engine.h"

namespace zunto::content {

/// What `sing` will ask the speech engine to say.
std::vector<Phrase> phrasesToSing(const Phrase& lyric);

/// Mixes a sung line into a track: each syllable's vowel starts on its note and fills it.
/// Throws `ContentError` if there are more syllables than notes, or fewer.
void sing(const SpeechEngine& engine, const Phrase& lyric, std::span<const Note> melody, Samples& track);

} // namespace zunto::content
