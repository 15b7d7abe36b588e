/*
 * Reads a word aloud as a chain of callbacks. `say` stores the word and its callbacks, `letter`
 * shows and voices one position and hands on the next, and past the last letter come the word and
 * then `done`. The chain reads the members at every step, so a new `say` must wait for the old one
 * to end.
 */
#include "games/spelling/spelling_back.h"

#include <cctype>

namespace zunto {

std::string letterName(char letter)
{
    // The cast matters because `toupper` is undefined for negative values, which a plain `char`
    // may hold.
    return std::string{char(std::toupper(static_cast<unsigned char>(letter)))};
}

void SpellingBack::say(std::string spelled, std::function<Location(std::string_view)> voiceOf,
                       std::function<void(std::size_t)> showLetter, Action showWord, Action then)
{
    word = std::move(spelled);
    voice = std::move(voiceOf);
    atLetter = std::move(showLetter);
    atWord = std::move(showWord);
    done = std::move(then);
    letter(0);
}

void SpellingBack::letter(std::size_t k)
{
    if (k < word.size()) {
        atLetter(k);
        return then(voice(letterName(word[k])), [this, k] { letter(k + 1); });
    }
    atWord();
    then(voice(word), [this] { done(); });
}

void SpellingBack::then(const Location& heard, Action after)
{
    if (!beat) {
        sounds.play(heard, std::move(after));
        return;
    }
    // The beat counts from the start of the sound, so a recording longer than the beat is still
    // playing when the next step comes.
    sounds.play(heard);
    scope.after(*beat, std::move(after));
}

} // namespace zunto
