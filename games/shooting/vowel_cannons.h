#pragma once

#include "games/kit/game.h"
#include "games/kit/hint.h"
#include "games/kit/words/word_list.h"
#include "games/spelling/spelling_back.h"

namespace zunto {

/// The words that one level of a vowel game draws from, and how many of them a game spells.
struct VowelLevel {
    WordList words;
    int wordsPerGame;
};

/// How a game of vowel cannons goes. Every word must be short enough for the letter boxes of the movie, and its
/// vowels among its cannons.
struct VowelRules {
    const char* pack;
    VowelLevel first; ///< For content number 1.
    VowelLevel otherwise; ///< For any other number.
    double boxHeight = 0.44; ///< Of a letter box, as a share of H.
    /// From the last cannon's pop-up to the hand over the cannon of the first blank, on the first word only.
    Duration hint = 1400ms;
    /// From the last blank filled to the first letter spelt aloud.
    Duration beforeSpelling = 1000ms;
};

/// A word stands in letter boxes with its vowels blank, under its picture, and the child fires the vowel cannons into
/// the blanks from left to right. A right cannon turns to its blank and its letter flies in; a wrong one shakes. A
/// finished word is spelt aloud letter by letter, and stars lead to the next; after the last word the confetti ends
/// the game.
///
/// The movie holds, on the frame of `shooting::vowels::screen`, the boxes `box` to `box5`, the cannons in
/// `container` named by their vowels, the picture `cloud` with a frame labelled by each word, and the hand, the stars
/// and the end of `shooting::vowels`.
class VowelCannons : public Game {
public:
    VowelCannons(Stage& stage, const VowelRules& rules) : Game(stage, rules.pack), rules(rules) {}

private:
    void start() override;
    void layCannons();
    void showWord();
    void raiseBoxes();
    void showPicture();
    void readyCannons();
    void popUp(int index);
    void showHint();
    void tapped(const Clip& cannon);
    void fire(const Clip& cannon);
    void letterLanded(std::size_t blank, const Clip& cannon, Point home);
    void spellBack();
    void nextWord();
    void clearWord();
    /// There and back, to that many times its scale.
    void swell(const Clip& clip, double factor);

    const VowelRules rules;
    std::vector<std::string_view> words; ///< This game's, drawn from its level.
    std::size_t wordIndex = 0;
    std::string spelt; ///< The word in play.
    std::vector<Clip> boxes; ///< Every letter box of the movie; the word takes the first ones.
    std::vector<char> vowels; ///< Of the word, in order, and the boxes that are blank for them.
    std::vector<Clip> blanks;
    std::size_t filled = 0; ///< Blanks, from the left.
    std::vector<Clip> cannonClips;
    std::vector<double> cannonScales;
    bool popped = false; ///< The cannons have popped up.
    bool hintDone = false;
    bool taking = false; ///< The cannons take taps.
    int risen = 0; ///< Boxes that have come up into the row.
    Subscription spellingWait;
    Subscription firing; ///< Until the blast sends the letter.
    Hint hint{scope};
    SpellingBack spelling{scope, sounds, 1000ms};
};

/// Three short words of one vowel for the first item, four longer ones of two for any other.
extern const VowelRules shootTheVowels;

} // namespace zunto
