#pragma once

#include "games/kit/game.h"
#include "games/shooting/contract.h"

namespace zunto {

/// Three rounds: of the flower pots one shows an adjective and the others a verb. The ball flies to the pot that is
/// tapped; the right one grows a flower, a wrong one wilts and the child tries again.
class ThrowingBallAdjective : public Game {
public:
    explicit ThrowingBallAdjective(Stage& stage) : Game(stage, shooting::pots::key) {}

private:
    void start() override;
    void startGame();
    void OnClick(const Clip& pot);
    void BallAnimEnd();
    void EndFlowerAnim();
    void EndVictoryAnim();
    void WrongEndAnim();

    Clip objects; ///< `AllObjects`.
    std::vector<Clip> mcArray; ///< The round's pots; the first is the right one.
    Clip CurrentObject;
    std::string word; ///< Of the tapped pot.
    int GameOverNum = 0; ///< Rounds won.
    bool over = false; ///< From the third right answer on.
};

} // namespace zunto
