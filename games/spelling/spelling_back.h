#pragma once

#include "games/kit/sounds.h"

#include <optional>

namespace zunto {

/// The name of a letter's recording: the letter in capitals.
std::string letterName(char letter);

/// Reads a spelled word back to the child: each of its letters in turn, and then the word.
class SpellingBack {
public:
    /// With a `beat`, each voice follows the one before after that time; without, as soon as it has ended.
    SpellingBack(Scope& scope, Sounds& sounds, std::optional<Duration> beat) : scope(scope), sounds(sounds), beat(beat)
    {
    }

    /// `voice` gives the recording of a name, `letterName` or the word. `atLetter` shows the letter at that
    /// position as it is said, `atWord` the word, and `done` follows the word.
    void say(std::string word, std::function<Location(std::string_view)> voice,
             std::function<void(std::size_t)> atLetter, Action atWord, Action done);

private:
    void letter(std::size_t k);
    void then(const Location& voice, Action after);

    Scope& scope;
    Sounds& sounds;
    std::optional<Duration> beat;
    std::string word;
    std::function<Location(std::string_view)> voice;
    std::function<void(std::size_t)> atLetter;
    Action atWord;
    Action done;
};

} // namespace zunto
