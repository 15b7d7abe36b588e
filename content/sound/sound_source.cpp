/*
 * Performs a sound's source and finishes the result: it refuses silence, trims what is not audible
 * unless the length is meant, and levels last, so that the loudness is set on the samples that
 * remain.
 */
#include "content/sound/sound_source.h"

#include "content/movie/content_error.h"
#include "content/sound/signal/loudness.h"

#include <algorithm>

namespace zunto::content {

namespace {

void trim(Take& take, Audible heard)
{
    // Keeps up to 4 ms before the first audible sample. The `min` stops the unsigned subtraction
    // from wrapping round when there is less.
    const std::size_t begin = heard.begin - std::min(heard.begin, samplesIn(4ms));
    // The tail goes first, because `heard.end` counts from the old beginning.
    take.samples.resize(heard.end + samplesIn(20ms));
    take.samples.erase(take.samples.begin(), take.samples.begin() + static_cast<std::ptrdiff_t>(begin));
    fadeIn(take.samples, 1ms);
    fadeOut(take.samples, 20ms);
    for (WordTime& word : take.words) {
        for (Duration* const time : {&word.start, &word.end})
            *time = std::clamp(*time - lengthOf(begin), Duration{}, lengthOf(take.samples.size()));
    }
}

} // namespace

Take finishedTake(const Sound& sound, const SpeechEngine& engine)
{
    Take take = sound.source().perform(engine);
    const Audible heard = audiblePart(take.samples);
    if (heard.begin == heard.end)
        throw ContentError{"it came out silent"};
    if (!take.exactLength)
        trim(take, heard);
    level(take.samples, loudnessFor(sound.kind()));
    return take;
}

} // namespace zunto::content
