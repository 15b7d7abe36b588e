#pragma once

#include "games/kit/dragging.h"
#include "games/kit/game.h"
#include "games/kit/hint.h"
#include "games/spelling/contract.h"
#include "games/spelling/letter_bridge.h"
#include "games/spelling/spelling_back.h"

namespace zunto {

/// The child mends a railway bridge with the letters of a pictured word, and the train crosses it to the next one.
/// A play is three words: of three letters for content number 1, and else of four.
class spellingtrain : public Game {
public:
    explicit spellingtrain(Stage& stage) : Game(stage, spelling::train::pack) {}

    std::string FlurryEvent; ///< What the latest "FluryEvent" tells of.

private:
    void start() override;
    void newStart();
    void instrnSound();
    void Obj();

    // A word comes up
    void startWord();
    void getSingleLetter();
    void placingAns();
    void handTween();

    // The child spells it
    void armTiles();
    void onDown(const Clip& tile);
    void mouseMove(Point finger) const;
    Drop onUp(const Clip& tile);

    // It is read back
    void readBack();

    // The train rides on
    void trainComplete();
    void soundTrain();
    void setScore();
    void starAnimation();
    void panBg();
    void celebrate();
    void levelFinish();

    Dragging dragging{scope};
    Hint hint{scope};
    SpellingBack spellingBack{scope, sounds, Duration{1000ms}}; ///< A beat from one letter to the next.
    Clip mainScene;
    Clip tempBg; ///< The scenery between one bridge and the next.
    double sceneWidth = 0; ///< Measured once: a tile that is dragged over the scene's edge would add to it.
    double sceneryDistance = 0; ///< From the middle of the scene to that of the scenery beside it.
    Clip train;
    Clip anscontainer; ///< The row of tiles.
    LetterBridge bridge;

    std::vector<std::string_view> words;
    std::string word;
    std::size_t level = 0; ///< How many words are finished.
    bool hintNeeded = true; ///< Until the first right drop.
    Point hintStart;
    double trainX = 0; ///< Where the train waits.
    Size pictureSize;
    bool chk = false; ///< In this pan the scene has gone round to the right.

    Channel tileSound;
    Channel trainSound;
    Subscription pan;
};

} // namespace zunto
