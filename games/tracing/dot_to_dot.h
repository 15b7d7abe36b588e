#pragma once

#include "games/kit/game.h"
#include "games/tracing/contract.h"

namespace zunto {

/// The child joins numbered dots in order, and the picture that they outline comes alive.
class DotToDot : public Game {
public:
    DotToDot(Stage& stage, const tracing::dots::Rules& rules) : Game(stage, rules.key), rules(rules) {}

private:
    void start() override;
    void setGame();
    void onDown();
    void onMove(const PointerEvent& event);
    void onUp();
    void joinNextDot();
    void onGameOver();
    void OnComplete();

    Clip dot(int number) const { return ccontent.child(tracing::dot, number); }
    void raiseDots() const;

    const tracing::dots::Rules rules;
    Location word;
    Location praise;
    Clip ccontent;
    Clip _shape; ///< The rubber band from the current dot to the finger.
    std::vector<Clip> allLines;
    int numOfDots = 0;
    int currDot = 1;
    bool gameOver = false;
};

} // namespace zunto
