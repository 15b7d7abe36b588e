#pragma once

#include "content/sound/voice/speech_engine.h"

namespace zunto::content {

/// Turns the voice's offhand reading into speech for a learner, with clear vowels and with consonants that can be told
/// apart. No phone moves or changes its length.
void enunciate(Utterance& utterance);

} // namespace zunto::content
