#pragma once

#include "games/kit/dragging.h"
#include "games/spelling/spelling_back.h"
#include "games/spelling/teeth_game.h"

namespace zunto {

/// Spelling into teeth: a word's picture peeks in on a cloud, its letters wait in a row below, and the child drags
/// each into its gap among the teeth. The new teeth are spelled back and brushed clean, and the next word follows.
/// A play is three words: of three letters for content number 1, and else of four. How the dinosaur comes to lose
/// its teeth, and how it goes once they are clean, is the game's own.
class SpelledTeeth : public TeethGame {
protected:
    explicit SpelledTeeth(Stage& stage) : TeethGame(stage, spelling::teeth::words::pack, newTeeth) {}

    /// Brings the dinosaur in with its gaps, and then calls `getReadyForSetGame`.
    virtual void arrive() = 0;
    /// Takes the clean dinosaur away, and then calls `levelComplete`.
    virtual void leave() = 0;

    void getReadyForSetGame();
    void levelComplete();
    void showBackButton(bool shown) const;

private:
    void start() override;

    // The cloud with the word's picture
    void cloudIn();
    void cloudOut();
    void stopCloud();

    // The letters
    void PlaceTargetLetter();
    void letterPlacing();
    void addTheListeners();
    void letterHand();
    void stopLetterHand();
    void onDown(const Clip& tile);
    Drop onUp(const Clip& tile);
    void playLetters();

    // The new teeth, and on to the next word
    void onObjectSndComplete();
    void star_last_frame();
    void at_Confety_LastFrame();

    bool firstWord() const { return wordNumber == 0; }

    Dragging dragging{scope};
    SpellingBack spellingBack{scope, sounds, std::nullopt};
    std::vector<std::string_view> words;
    std::size_t wordNumber = 0;
    std::string word;
    std::vector<Clip> slots; ///< All seven, by name.
    std::vector<Clip> wordSlots;
    std::vector<Clip> tiles; ///< The word's, in the order of the row.
    Clip firstTile; ///< The one of the word's first letter.
    std::size_t placed = 0;

    Clip cloud;
    Subscription cloudTimer;
    Tween cloudSlide;
    Subscription handCue;
    Tween handGlide;
};

} // namespace zunto
