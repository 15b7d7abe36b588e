#pragma once

#include "games/climbing/contract.h"
#include "games/kit/game.h"
#include "games/kit/hint.h"
#include "games/kit/words/word_list.h"

#include <array>
#include <optional>

namespace zunto {

/// How the climb ends, once the last landing has been made.
enum class Summit {
    VictoryAnimation, ///< The movie's own finale, with the cheer and the praise together.
    Confetti ///< The praise, then the confetti over the scene, dimmed.
};

/// A climb by the item's letter, which the clock's badge shows. Each turn shows it beside two other letters, unlike it
/// and each other, drawn from `firstDecoy` to `lastDecoy` of the alphabet, counting from 0; and the instruction ends on
/// the letter's voice.
struct LetterTurns {
    int firstDecoy = 1;
    int lastDecoy = 24;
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
    /// The climb is by the item's letter; a content number that names none starts nothing.
    std::optional<LetterTurns> byLetter;
};

extern const ClimbRules verbClimb;
extern const ClimbRules adjectiveClimb;
extern const ClimbRules letterClimb;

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
    /// By default the item's letter and two others, by `byLetter`; or else a right word and two nouns, any of which
    /// may come again.
    virtual Turn deal();
    /// What follows the last sentence of the instruction, if it has not been cut short: by default the item's
    /// letter, which a right tap does not cut short, if the climb is by letter.
    virtual void afterInstruction();
    /// What the clock shows on its face: by default the item's letter, if the climb is by letter.
    virtual std::string faceText() const;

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
    void readySummit();
    void onGameOver();
    /// Puts the clock in a pose, with its face written on.
    Clip pose(PlayerFrame frame) const;

    /// The row of the present turn, and the one that the clock stands on or has left.
    Clip row() const { return movie.child(climbing::clock::row, 1 + _currLevel % 2); }
    Clip otherRow() const { return movie.child(climbing::clock::row, 2 - _currLevel % 2); }
    bool squarish() const { return W / H <= 1.5; }

    Turn dealLetters();

    Clip player;
    int letterAt = 0; ///< The item's letter, from 0, if the climb is by letter.
    int _currLevel = 0; ///< The landings so far.
    std::pair<double, Input> victoryLook{1, Input{}}; ///< The finale's own opacity and input, while it waits unseen.
    Hint hint{scope};
    Subscription jump;
    Subscription stopWrongClock;
};

} // namespace zunto
