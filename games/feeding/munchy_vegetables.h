#pragma once

#include "games/feeding/contract.h"
#include "games/feeding/monster_rig.h"
#include "games/feeding/piece_puzzle.h"
#include "games/kit/game.h"

namespace zunto {

/// The child puts one vegetable together, hears its name, and feeds it to a monster.
class MunchyVegetables : public Game {
public:
    explicit MunchyVegetables(Stage& stage) : Game(stage, feeding::munchy::pack) {}

private:
    void start() override;
    void startGame(std::string_view title);
    void showVegetable();
    void fn_delay();
    void checkPoppingAnimationComplete();
    void eat();
    void checkEatingAnimationComplete();

    int monsterNumber() const { return feeding::munchy::monsterOf(content.number()); }

    PiecePuzzle puzzle{scope};
    MonsterRig rig{scope};
    Clip realfruit;
    std::string_view vegetableTitle; ///< The voice that names the vegetable.
    int objNum = 0; ///< How many pieces the vegetable has.
};

} // namespace zunto
