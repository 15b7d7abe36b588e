#pragma once

#include "games/climbing/contract.h"
#include "games/kit/game.h"
#include "games/kit/hint.h"
#include "games/kit/words/word_list.h"

#include <array>

namespace zunto {

/// How the climb ends, once the last landing has been made.
enum class Summit {
    VictoryAnimation, ///< The movie's own finale, with the cheer and the praise together.
    Confetti ///< The praise, then the confetti over the scene, dimmed.
};

struct ClimbRules {
    std::string_view pack;
    WordList optionsArr; ///< The right words. The wrong ones are nouns, unless a climb deals its own.
    std::vector<std::string_view> instructions;
    bool slidesBackButton = false;
    int landingsToWin = 3;
    std::string_view wrongSound = "xtra/Wrong3";
    std::string_view scoreSound; ///< Follows the star's chime, if there is one.
    bool landingBurst = true; ///< The burst that greets the clock on each new platform.
    bool oneTapEach = false; ///< A platform, once tapped, takes the look of a chosen one and no more taps that turn.
    Summit summit = Summit::VictoryAnimation;
};

extern const ClimbRules verbClimb;
extern const ClimbRules adjectiveClimb;

/// A clock climbs by jumping onto the one platform of three that shows the right kind of word. Two rows of platforms
/// leapfrog each other while the scene scrolls down, and the last landing wins.
class ClockClimb : public Game {
public:
    ClockClimb(Stage& stage, const ClimbRules& rules) : Game(stage, rules.pack), rules(rules) {}

protected:
    /// The words of one turn, in platform order, and which of them is right.
    struct Turn {
        std::array<std::string_view, 3> YoArray;
        std::string_view rightAns;
    };

    void start() override;
    /// By default a right word and two nouns, any of which may come again.
    virtual Turn deal();
    /// What follows the last sentence of the instruction, if it has not been cut short.
    virtual void afterInstruction() {}
    /// What the clock shows on its face; nothing by default.
    virtual std::string faceText() const { return {}; }

    const ClimbRules& rules;
    Track instrSndChan{scope};

private:
    enum PlayerFrame { standing = 1, jumping, mistaken };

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
    /// Puts the clock in a pose, with its face written on.
    Clip pose(PlayerFrame frame) const;

    /// The row of the present turn, and the one that the clock stands on or has left.
    Clip row() const { return movie.child(climbing::clock::row, 1 + _currLevel % 2); }
    Clip otherRow() const { return movie.child(climbing::clock::row, 2 - _currLevel % 2); }
    bool squarish() const { return W / H <= 1.5; }

    Clip player;
    int _currLevel = 0; ///< The landings so far.
    Hint hint{scope};
    Subscription jump;
    Subscription stopWrongClock;
};

} // namespace zunto
