#pragma once

#include "games/shooting/catapult_game.h"

namespace zunto {

/// The item's letter, among two others from "B" to "Z". Two right throws win.
class Catapult : public CatapultGame {
public:
    explicit Catapult(Stage& stage);

private:
    void start() override;
    void drawQuestion() override;
    Location rightVoice() const override;

    int passLetter = 0;
};

/// One adjective among two nouns, each question another. Three right throws win.
class CatapultAdjectiveGame : public CatapultGame {
public:
    explicit CatapultAdjectiveGame(Stage& stage);

private:
    void start() override;
    void drawQuestion() override;
    Location rightVoice() const override;
};

} // namespace zunto
