#pragma once

#include "games/feeding/chomp_game.h"

namespace zunto {

/// Vegetables, each of which names itself once it is whole; every fifth brings the next monster.
class MunchyVegetables : public ChompGame {
public:
    explicit MunchyVegetables(Stage& stage) : ChompGame(stage, rules) {}

private:
    static constexpr ChompRules rules{.pack = feeding::munchy::pack,
                                      .music = feeding::munchy::music,
                                      .instruction = feeding::munchy::instruction,
                                      .container = feeding::munchy::container,
                                      .puzzles = feeding::munchy::vegetables};
};

} // namespace zunto
