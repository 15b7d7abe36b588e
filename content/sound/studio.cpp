#include "content/sound/studio.h"

#include "content/base/cache.h"
#include "content/base/parallel.h"
#include "content/movie/content_error.h"
#include "content/sound/signal/mp3.h"
#include "content/sound/sound_source.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace zunto::content {

namespace {

/// Raise this when a change to the code, and not only to a table, makes sounds come out differently.
constexpr int edition = 4;

std::string cacheKey(const Sound& sound)
{
    return fmt::format("sound {}: {}", edition, sound.key());
}

/// A line with the length and the word times, then the MP3 file.
std::string entryFor(const Sound& sound, const Cache& cache)
{
    try {
        const SpeechEngine engine{cache};
        engine.rehearse(sound.source().phrases());
        const Take take = finishedTake(sound, engine);
        std::string entry = std::to_string(lengthOf(take.samples.size()).count());
        for (const WordTime& word : take.words)
            entry += fmt::format(" {} {} {}", word.word, word.start.count(), word.end.count());
        return entry + '\n' + encodeMp3(take.samples);
    } catch (const ContentError& error) {
        throw ContentError{"{}: {}", sound.title(), error.what()};
    }
}

Recording recordingIn(const std::string& entry)
{
    const std::size_t lineEnd = entry.find('\n');
    std::istringstream line{entry.substr(0, lineEnd)};
    Duration::rep start = 0;
    Duration::rep end = 0;
    line >> end;
    Recording recording{.mp3 = entry.substr(lineEnd + 1), .length = Duration{end}};
    for (std::string word; line >> word >> start >> end;)
        recording.words.push_back({word, Duration{start}, Duration{end}});
    return recording;
}

} // namespace

void Studio::prepare(std::span<const Sound> sounds) const
{
    std::set<std::string_view> seen;
    std::vector<const Sound*> missing;
    std::vector<Phrase> phrases;
    for (const Sound& sound : sounds) {
        if (!seen.insert(sound.key()).second || cache.has(cacheKey(sound)))
            continue;
        missing.push_back(&sound);
        for (Phrase& phrase : sound.source().phrases())
            phrases.push_back(std::move(phrase));
    }
    SpeechEngine{cache}.rehearse(phrases);

    // Songs and tunes go first, so that no core is left with a long one at the end.
    std::ranges::stable_sort(missing, std::greater{}, &Sound::kind);
    parallelFor(missing.size(), [&](std::size_t i) { record(*missing[i]); });
}

Recording Studio::record(const Sound& sound) const
{
    return recordingIn(cache.obtain(cacheKey(sound), [&] { return entryFor(sound, cache); }));
}

} // namespace zunto::content
