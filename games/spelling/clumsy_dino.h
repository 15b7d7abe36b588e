#pragma once

#include "games/kit/dragging.h"
#include "games/kit/game.h"
#include "games/spelling/teeth_brushing.h"

namespace zunto {

/// A clumsy dinosaur crashes and loses teeth; the child fills the gaps with the letters of a pictured word, hears it
/// spelled, and brushes the new teeth clean. A play is three words: of three letters for content number 1, and else
/// of four.
class clumsydino : public Game {
public:
    explicit clumsydino(Stage& stage) : Game(stage, spelling::teeth::words::pack) {}

private:
    void start() override;
    void getLevelWords();
    void playDinoFallingAnimation();
    void getReadyForSetGame();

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
    void playLetters(std::size_t k);

    // The new teeth, and on to the next dinosaur
    void onObjectSndComplete();
    void star_last_frame();
    void levelComplete();
    void at_Confety_LastFrame();

    void showBackButton(bool shown) const;
    Location letterVoice(char letter) const;
    bool firstWord() const { return wordNumber == 0; }

    Dragging dragging{scope};
    TeethBrushing brushing{scope, sounds, timelines, newTeeth};
    Track ride{scope};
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
