#pragma once

#include "games/kit/game.h"
#include "games/tracing/contract.h"
#include "games/tracing/dot_chain.h"

namespace zunto {

/// The child joins numbered dots in order, and the picture that they outline comes alive.
class DotToDot : public Game {
public:
    DotToDot(Stage& stage, const tracing::dots::Rules& rules) : Game(stage, rules.key), rules(rules) {}

private:
    void start() override;
    void setGame();
    void onDown();
    void joinNextDot(int reached);
    void onGameOver();
    void OnComplete();

    Clip dot(int number) const { return chain.dot(number); }
    void raiseDots() const;

    const tracing::dots::Rules rules;
    Location word;
    Location praise;
    Clip ccontent;
    DotChain chain{scope};
    std::vector<Clip> allLines;
};

} // namespace zunto
