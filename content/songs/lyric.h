#pragma once

#include "content/sound/score.h"

#include <string_view>

namespace zunto::content {

/// A line of a song, fitted to a phrase of its tune.
struct Lyric {
    struct Word {
        std::string text; ///< As shown, without punctuation.
        std::size_t syllable = 0; ///< The place of its first syllable in the line.
    };

    Passage passage;
    std::string shown;
    std::vector<Word> words;
};

/// Each syllable takes one note of the phrase. "-" parts the syllables of a word, as in "yel-low". Syllables parted by
/// "+" share a note, as in "el+e-phant" or "W++", and "~" holds a syllable through the next note too.
/// Throws `ContentError` if syllables and notes do not come out even.
Lyric fitted(std::string_view line, const Passage& phrase);

} // namespace zunto::content
