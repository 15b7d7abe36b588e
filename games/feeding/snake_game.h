#pragma once

#include "games/kit/game.h"
#include "games/kit/words/word_list.h"

namespace zunto {

/// What a snake game's fruits bear, and how the snake moves.
struct SnakeRules {
    std::string_view pack;
    std::string_view music;
    std::string_view instruction;
    WordList right; ///< The words that the snake is to eat.
    WordList wrong; ///< Those that make it flinch.
    /// The first right word of a question is one of the first so many of the right words, shuffled; the second one
    /// of those from its place on, so that the two may be the same word.
    int firstRightAmong = 11;
    int toWin = 6; ///< Right words eaten.
    WordList praise; ///< Voices of the pack, of which one is heard at the win.
    std::string_view flinch = "emotions/UhohLady1"; ///< A common sound.
    Duration freeze = 500ms; ///< After a wrong word.
    double speed = 0.02; ///< Of H, a frame.
    double turnStep = 15; ///< Degrees a frame.
};

/// A snake crawls towards a held finger. Of the four fruits around it two bear right words, which it swallows with a
/// ripple down its body and grows by, and two wrong ones, which make it flinch red and freeze for a moment. Two right
/// words bring four new fruits, and the last one the confetti.
class SnakeGame : public Game {
public:
    SnakeGame(Stage& stage, const SnakeRules& rules) : Game(stage, rules.pack), rules(rules) {}

private:
    struct Fruit {
        Clip clip;
        double scale;
    };

    void start() override;
    void fn_level_select();
    void doTween(std::size_t index);
    void setQuestion();
    void placeFruit(const Fruit& fruit);
    /// Whether the fruit may stand there: away from the head, the other fruits, the board, the body and the buttons.
    bool isFree(const Fruit& fruit, Point at) const;
    void enablePresses(bool enabled);
    void onMouseDownHandler(Point at);
    void onPointerDirection(Point at);
    void onMouseUpHandler();
    void onEnterFrameHandler();
    void rotateSmoothly();
    /// A step of length `s` from one point towards another.
    Point calculateSpeeds(Point from, Point to, double s);
    void moveAtDistance(const Clip& segment, const Clip& leader);
    std::array<Rect, 2> buttonAreas() const;
    /// Whether the head would stand over one of the host's buttons there.
    bool overButtons(Point headAt) const;
    void rightEaten(const Clip& fruit);
    void wrongEaten();
    void endRipple();
    void eatTween();
    void rippleDone();
    void reset_colour();
    void tintAll(Tint tint) const;

    const SnakeRules& rules;
    Clip head;
    std::vector<Clip> allParts;
    std::vector<double> partScales;
    std::vector<Clip> parts; ///< The body, from the head to the tail.
    std::vector<Fruit> fruits;
    std::vector<std::string_view> rightWords;
    std::vector<std::string_view> wrongWords;
    double speed = 0;
    Point target;
    Point step; ///< The step vector computed last.
    bool isTargetAngleReached = true;
    bool isTargetMovePointReached = true;
    bool isMouseDown = false;
    int CounterP = 0; ///< Right words eaten in this question.
    std::size_t index = 0; ///< Of the pop-in or the ripple, in the body.
    bool rippling = false;
    Subscription steering;
    Subscription tmr_colour;
};

} // namespace zunto
