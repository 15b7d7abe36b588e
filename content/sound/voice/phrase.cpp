/*
 * Turns a text into words that carry a spelling, a pause and phones, and turns such words into a
 * key. wordsOf cuts the text at blanks and reads each token by itself; only afterwards does it
 * settle the words whose sound depends on their neighbours or on standing alone. The speech engine
 * files its transcripts under the key, so a new property that changes how a transcript comes out
 * has to show in keyOf too.
 */
#include "content/sound/voice/phrase.h"

#include "content/movie/content_error.h"
#include "content/sound/voice/pronunciations.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace zunto::content {

namespace {

bool isLetterOrDigit(char character)
{
    return std::isalnum(static_cast<unsigned char>(character)) != 0;
}

std::string lowered(std::string_view text)
{
    std::string result;
    for (const char character : text)
        result += static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return result;
}

// Each loop ends because no replacement contains the mark that it replaces. A dash or an ellipsis
// turns into a comma, so "wait…" gets a pause, and "&" is spelled "and".
std::string withPlainPunctuation(std::string_view word)
{
    using Swap = std::pair<std::string_view, std::string_view>;
    std::string plain{word};
    for (const auto& [fancy, simple] :
         {Swap{"’", "'"}, {"‘", "'"}, {"“", "\""}, {"”", "\""}, {"…", ","}, {"—", ","}, {"&", "and"}}) {
        for (auto at = plain.find(fancy); at != std::string::npos; at = plain.find(fancy))
            plain.replace(at, fancy.size(), simple);
    }
    return plain;
}

char pauseAfter(std::string_view spelling, std::string_view punctuation)
{
    const auto mark = punctuation.find_first_of(",.!?;:");
    // The full stop of "Mr." ends no sentence. Otherwise the first mark decides, so "what?!" gives
    // '?'.
    if (mark == std::string_view::npos || spelling == "mr" || spelling == "mrs" || spelling == "dr")
        return 0;
    return punctuation[mark] == ';' || punctuation[mark] == ':' ? ',' : punctuation[mark];
}

SpokenWord readWord(std::string_view token)
{
    SpokenWord word{.written = std::string{token}};
    std::string sense;
    if (const auto mark = token.find('#'); mark != std::string_view::npos) {
        // The sense runs over the letters and digits after "#": "tear#rip," gives the sense "#rip"
        // and is written "tear,". A second "#" would stay in the word and fail the character check
        // below.
        sense.assign(token.begin() + mark, std::find_if_not(token.begin() + mark + 1, token.end(), isLetterOrDigit));
        word.written.erase(mark, sense.size());
    }

    const std::string plain = withPlainPunctuation(word.written);
    for (const char character : plain) {
        if (!isLetterOrDigit(character) && !std::string_view{"'\"-,.!?;:()/"}.contains(character))
            throw ContentError{"the word \"{}\" holds a character that cannot be spoken", token};
    }
    const auto first = std::ranges::find_if(plain, isLetterOrDigit);
    if (first == plain.end())
        return word;
    // Only the outer punctuation falls away: "uh-oh!" is spelled "uh-oh", and "!" is left for the
    // pause.
    const auto last = std::find_if(plain.rbegin(), plain.rend(), isLetterOrDigit).base();
    word.spelling = lowered({first, last});
    word.pause = pauseAfter(word.spelling, {last, plain.end()});
    if (word.spelling.size() == 1 && plain.contains('/'))
        word.letterSound = word.spelling.front();
    word.phones = pronunciationOf(word.spelling + sense);
    if (!sense.empty() && word.phones.empty())
        throw ContentError{"the pronunciation table lacks \"{}{}\"", word.spelling, sense};
    return word;
}

/// Tells the "A" of "A is for apple" and "big A" from that of "A cat" and "a bee".
bool namesTheLetterA(const Phrase& words, std::size_t index)
{
    constexpr std::array<std::string_view, 9> afterALetter{"is",   "says",  "for", "and", "as",
                                                           "like", "makes", "to",  "or"};
    const bool opensSentence = index == 0 || (words[index - 1].pause != 0 && words[index - 1].pause != ',');
    if (words[index].pause != 0 || index + 1 == words.size())
        return true;
    // A capital tells nothing at the start of a sentence or of a quotation, so there the next word
    // has to decide.
    if (words[index].written.contains('A') && !opensSentence && !words[index].written.starts_with('"'))
        return true;
    const std::string& next = words[index + 1].spelling;
    return next.size() == 1 || std::ranges::count(afterALetter, next) > 0;
}

} // namespace

std::vector<std::string_view> splitAtBlanks(std::string_view text)
{
    constexpr std::string_view blanks = " \t\n";
    std::vector<std::string_view> parts;
    for (auto at = text.find_first_not_of(blanks); at != std::string_view::npos;) {
        const auto end = text.find_first_of(blanks, at);
        // The parts point into the text, which must outlive them. For the last part, end can be
        // npos; substr then stops at the end of the text and the next search ends the loop.
        parts.push_back(text.substr(at, end - at));
        at = text.find_first_not_of(blanks, end);
    }
    return parts;
}

Phrase wordsOf(std::string_view text)
{
    Phrase words;
    for (const std::string_view token : splitAtBlanks(text))
        words.push_back(readWord(token));
    // This comes before the letter check, which skips words that have phones: a lone "a" becomes
    // "ah1", while a lone "A" is left to become "ey1".
    if (words.size() == 1 && words.front().phones.empty() && words.front().written != "A")
        words.front().phones = pronunciationOf(words.front().spelling + "#alone");
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i].spelling == "a" && words[i].phones.empty() && namesTheLetterA(words, i))
            words[i].phones = pronunciationOf("a#letter");
    }
    return words;
}

// "Cat, tear#rip." gives "cat, tear[t eh1 r]. ". Capitals leave no trace, but a word of mere
// punctuation still adds its blank.
std::string keyOf(const Phrase& phrase)
{
    std::string key;
    for (const SpokenWord& word : phrase) {
        key += word.letterSound != 0 ? "/" + word.spelling + "/" : word.spelling;
        if (!word.phones.empty())
            key += "[" + word.phones + "]";
        if (word.pause != 0)
            key += word.pause;
        key += ' ';
    }
    return key;
}

} // namespace zunto::content
