#pragma once

#include "games/kit/dragging.h"
#include "games/kit/game.h"
#include "games/kit/hint.h"
#include "games/shooting/contract.h"

namespace zunto {

/// What the catapult games differ by.
struct CatapultRules {
    int screen; ///< The movie's frame.
    double cardHeight; ///< Of H.
    int winningScore; ///< Ten for each right throw.
    int losingTrial; ///< From 1, one more for each wrong throw.
    bool placesBackButton;
    bool showsDimmer; ///< Under the confetti; otherwise the dimmer keeps the movie's visibility.
};

/// Three cards lie at the bottom; the child drags one onto the catapult, which flings its fruit at the monster. The
/// right card's fruit lands in its mouth and a new question follows; a wrong one misses, and the question stays.
class CatapultGame : public Game {
protected:
    CatapultGame(Stage& stage, std::string_view pack, CatapultRules rules);

    /// Lays the screen out and asks the first question.
    void begin();
    /// The three texts of the cards, the right one among them, and the banner's.
    virtual void drawQuestion() = 0;
    virtual Location rightVoice() const = 0;

    std::vector<std::string> opt_random;
    std::string target;

private:
    void fn_levelSelect();
    void startGame();
    void dragHand_fn();
    void offerCards();
    Drop fn_check(const Clip& card);
    void check_fruitStart();
    void launch();
    void fn_right_end();
    void fn_wrong_end();
    void fn_splat();
    void fn_wining();
    Point home(const Clip& card) const;
    void restSling() const;

    const CatapultRules rules;
    Dragging dragging{scope};
    Hint hint{scope};
    std::vector<Clip> cards;
    std::vector<double> cardScales;
    Clip opt; ///< Dropped last.
    int currentLevel = 1; ///< The fruit.
    int scorept = 0;
    int trial = 1;
    bool flag = false; ///< The throw in flight is right.
    int missKind = 1;
    Point pt1;
    Point pt2;
    Subscription releaseCheck;
    Subscription uhOh;
    Subscription winCues;
};

} // namespace zunto
