#pragma once

#include "games/kit/game.h"

namespace zunto {

/// A snake crawls towards a held finger. Of the four fruits around it two bear adjectives, which it swallows with a
/// ripple down its body and grows by, and two bear nouns, which make it flinch red and freeze for a moment. Two
/// adjectives bring four new fruits, and the sixth the confetti.
class SnakeAdjectiveGame : public Game {
public:
    explicit SnakeAdjectiveGame(Stage& stage);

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
    void adjectiveEaten(const Clip& fruit);
    void nounEaten();
    void endRipple();
    void eatTween();
    void rippleDone();
    void reset_colour();
    void tintAll(Tint tint) const;

    Clip head;
    std::vector<Clip> allParts;
    std::vector<double> partScales;
    std::vector<Clip> parts; ///< The body, from the head to the tail.
    std::vector<Fruit> fruits;
    std::vector<std::string_view> AdjectiveWordArr;
    std::vector<std::string_view> NounWordsArray;
    double speed = 0;
    Point target;
    Point step; ///< The step vector computed last.
    bool isTargetAngleReached = true;
    bool isTargetMovePointReached = true;
    bool isMouseDown = false;
    int CounterP = 0; ///< Adjectives eaten in this question.
    std::size_t index = 0; ///< Of the pop-in or the ripple, in the body.
    bool rippling = false;
    Subscription steering;
    Subscription tmr_colour;
};

} // namespace zunto
