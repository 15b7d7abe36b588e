#pragma once

#include "games/kit/game.h"
#include "games/kit/hint.h"
#include "games/kit/words/word_list.h"

namespace zunto {

struct ClimbRules {
    std::string_view pack;
    WordList optionsArr; ///< The right words. The wrong ones are always nouns.
    std::vector<std::string_view> instructions;
    bool slidesBackButton = false;
};

extern const ClimbRules verbClimb;
extern const ClimbRules adjectiveClimb;

/// A clock climbs by jumping onto the one platform of three that shows the right kind of word. Two rows of platforms
/// leapfrog each other while the scene scrolls down, and the third landing wins.
class ClockClimb : public Game {
public:
    ClockClimb(Stage& stage, const ClimbRules& rules) : Game(stage, rules.pack), rules(rules) {}

private:
    void start() override;
    void setPosition();
    void slideBackButtonIn();
    void playInstr(std::size_t sentence);
    void wakeScenery();
    void onBirdFly(const Clip& animal);
    void onBirdEnterFrame() const;

    void startActivity();
    void giveTimer(const Clip& currRightAns);
    void handleClick(const Clip& platform, bool right);
    void jumpOnto(const Clip& platform);
    void onClockEnter(Point clickPoint, double speedX);
    void nextLevel();
    void checkTransition();
    void onGameOver();

    /// The row of the present turn, and the one that the clock stands on or has left.
    Clip row() const { return movie.child("level1", 1 + _currLevel % 2); }
    Clip otherRow() const { return movie.child("level1", 2 - _currLevel % 2); }
    bool squarish() const { return W / H <= 1.5; }

    const ClimbRules& rules;
    Clip player;
    int _currLevel = 0; ///< The landings so far.
    Hint hint{scope};
    Track instrSndChan{scope};
    Subscription jump;
    Subscription stopWrongClock;
};

} // namespace zunto
