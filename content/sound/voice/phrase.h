#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zunto::content {

/// One blank-separated word of a text that is to be spoken or sung.
struct SpokenWord {
    std::string written; ///< With its punctuation, without the sense after "#".
    std::string spelling; ///< In small letters, without punctuation. Empty for a word that is only punctuation.
    std::string phones; ///< From the pronunciation table; empty where the dictionary is right.
    char pause = 0; ///< The ',', '.', '!' or '?' that follows it.
    char letterSound = 0; ///< The 'b' of "/b/".
};

/// Words that are spoken in one breath.
using Phrase = std::vector<SpokenWord>;

/// Throws `ContentError` for a character that cannot be spoken, or a sense that the pronunciation table lacks.
Phrase wordsOf(std::string_view text);

/// Everything that decides how the words sound.
std::string keyOf(const Phrase& phrase);

/// The blank-separated parts of a text.
std::vector<std::string_view> splitAtBlanks(std::string_view text);

} // namespace zunto::content
