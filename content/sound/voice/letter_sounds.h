#pragma once

#include "content/sound/voice/speech_engine.h"

namespace zunto::content {

// A consonant made on its own thumps, so each letter's sound is cut out of a word that carries it.
// These take a small letter, and throw `ContentError` for any other character.

Phrase carrierOf(char letter);
std::string letterSoundDefinition(char letter);

/// At most as long as `longest`, so that it can fit a note of a song.
Samples letterSoundOf(const SpeechEngine& engine, char letter, Duration longest = 1s);

} // namespace zunto::content
