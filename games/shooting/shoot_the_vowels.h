#pragma once

#include "games/kit/game.h"
#include "games/kit/hint.h"
#include "games/shooting/contract.h"
#include "games/spelling/spelling_back.h"

namespace zunto {

/// A word stands in letter boxes with its vowels blank, and the child fires the vowel cannons into the blanks from
/// left to right. A finished word is spelt aloud; three short words, or four longer ones, end the game.
class shootthevowels : public Game {
public:
    explicit shootthevowels(Stage& stage) : Game(stage, shooting::vowels::pack) {}

private:
    void start() override;
    void startLevel();
    void playGame();
    void placingObjects();
    void placingCloud();
    void pushVowel();
    void popUpVowel(int index);
    void timerTutorial();
    void onClick(const Clip& cannon);
    void shootAt(const Clip& cannon);
    void tweenComplete(std::size_t blank, const Clip& cannon, Point home);
    void activityClear();
    void switchToNextActivity();
    void prepareForNext();
    /// There and back, to that many times its scale.
    void zoomOut(const Clip& clip, double factor);

    int levelNo = 3;
    std::vector<std::string_view> aryWord;
    int orgLen = 0;
    int word = 1;
    std::string str;
    std::vector<Clip> aryBox;
    std::vector<char> aryTarget;
    std::vector<Clip> aryTargetBox;
    std::size_t Count = 0;
    char correctAnswer = 'a';
    std::vector<Clip> aryVowel;
    std::vector<double> cannonScales;
    bool beginer = false; ///< The cannons have popped up.
    bool hintDone = false;
    bool taking = false; ///< The cannons take taps.
    int tempN = 0;
    Subscription myTimer;
    Subscription shotCheck;
    Hint hint{scope};
    SpellingBack spelling{scope, sounds, 1000ms};
};

} // namespace zunto
