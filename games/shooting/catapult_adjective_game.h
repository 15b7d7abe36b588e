#pragma once

#include "games/shooting/catapult_game.h"

namespace zunto {

/// One adjective among two nouns, each question another. Three right throws win.
class CatapultAdjectiveGame : public CatapultGame {
public:
    explicit CatapultAdjectiveGame(Stage& stage) : CatapultGame(stage, adjectiveCatapult) {}

private:
    std::vector<std::string> deal() override;
};

} // namespace zunto
