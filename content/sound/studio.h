#pragma once

#include "content/sound/sound.h"

#include <span>
#include <string>
#include <vector>

namespace zunto::content {

class Cache;

/// When one word of a spoken text is heard.
struct WordTime {
    std::string word; ///< As written, with its punctuation.
    Duration start{};
    Duration end{};
};

/// A finished sound.
struct Recording {
    std::string mp3;
    Duration length{};
    std::vector<WordTime> words; ///< Empty unless the sound is a spoken text.
};

/// Turns descriptions into levelled MP3 files, and keeps them in the cache. Safe to use from many threads.
/// Throws `ContentError`, naming the sound and the tool or file that failed.
class Studio {
public:
    explicit Studio(const Cache& cache) : cache(cache) {}

    /// Makes, on all cores, those of the sounds that the cache lacks. Much quicker than recording them one by one.
    void prepare(std::span<const Sound> sounds) const;

    /// Reads a sound from the cache, after making it if need be.
    Recording record(const Sound& sound) const;

private:
    const Cache& cache;
};

} // namespace zunto::content
