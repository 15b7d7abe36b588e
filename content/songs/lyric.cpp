/*
 * Fits one marked line of words to one phrase of melody. The line is first turned into a share of
 * syllables for each note, while the words to show are noted with the place of their first
 * syllable. The shares are then checked against the phrase's notes and used in step with them to
 * write a new melody, in which a note is kept, split or tied.
 */
#include "content/songs/lyric.h"

#include "content/movie/content_error.h"
#include "content/sound/voice/phrase.h"

#include <algorithm>

namespace zunto::content {
namespace {

/// How many syllables each note is to carry: 0 for one that goes on with the syllable before.
void addShares(std::vector<int>& shares, std::string_view word)
{
    // "yel-low" adds 1 and 1, "W++" adds 3, and "moo~" adds 1 and 0.
    shares.push_back(1);
    for (const char mark : word) {
        if (mark == '+')
            ++shares.back();
        else if (mark == '-' || mark == '~')
            shares.push_back(mark == '-' ? 1 : 0);
    }
}

std::string without(std::string_view text, std::string_view marks)
{
    std::string rest{text};
    std::erase_if(rest, [&](char character) { return marks.contains(character); });
    return rest;
}

/// A note as short ones and a last that takes the remaining time.
std::string divided(std::string_view note, int syllables)
{
    const std::size_t digits = note.find_first_of("123456789");
    const std::string_view pitch = note.substr(0, digits);
    // Lengths are counted in halves of the unit, and a note without a digit is one unit long. "A2"
    // for three syllables has 4 halves and becomes "A1/ A1/ A2/"; for two it becomes "A2/ A2/".
    const int halves = 2 * (digits == std::string_view::npos ? 1 : note[digits] - '0');
    const int each = halves >= 2 * syllables ? 2 : 1;
    std::string notes;
    for (int i = 1; i <= syllables; ++i)
        notes += fmt::format("{}{}/ ", pitch, i < syllables ? each : halves - each * (syllables - 1));
    return notes;
}

} // namespace

Lyric fitted(std::string_view line, const Passage& phrase)
{
    Lyric lyric{.passage = {.chords = phrase.chords, .lyric = without(line, "-+~"), .lead = phrase.lead}};
    std::vector<int> shares;
    for (const std::string_view word : splitAtBlanks(line)) {
        // Counts the syllables of the words before this one, so the word's own shares may be added
        // only at the end of the loop.
        std::size_t syllables = 0;
        for (const int share : shares)
            syllables += static_cast<std::size_t>(share);
        const std::string shown = without(wordsOf(without(word, "-+~")).front().written, "/");
        lyric.words.push_back({without(shown, ",.!?:"), syllables});
        lyric.shown += (lyric.shown.empty() ? "" : " ") + shown;
        addShares(shares, word);
    }

    const std::vector<std::string_view> tokens = splitAtBlanks(phrase.melody);
    // Bar lines and rests take no syllable and are copied as they are.
    const auto isNote = [](std::string_view token) { return token != "|" && !token.starts_with('z'); };
    if (const auto notes = std::ranges::count_if(tokens, isNote); notes != std::ssize(shares))
        throw ContentError{"the line \"{}\" takes {} notes, but its phrase has {}", line, shares.size(), notes};
    auto share = shares.begin();
    for (const std::string_view token : tokens) {
        // A share of 0 puts "~" before the note, which goes on with the syllable before. The check
        // above ensures that there is a share for each note.
        const int syllables = isNote(token) ? *share++ : 1;
        lyric.passage.melody +=
            syllables > 1 ? divided(token, syllables) : fmt::format("{}{} ", syllables == 0 ? "~" : "", token);
    }
    return lyric;
}

} // namespace zunto::content
