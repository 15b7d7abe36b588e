#pragma once

#include "games/shooting/catapult_game.h"

namespace zunto {

/// The catapult game with sight words: three word-fruits, and the child feeds the monster the one that is asked for.
/// A word that misses is gone from the question. The monster cheers after each word that it eats, and the third
/// ends the game.
class FeedTheMonster : public CatapultGame {
public:
    explicit FeedTheMonster(Stage& stage);

private:
    void start() override;
    void drawQuestion() override;
    Location rightVoice() const override;
    void pickedUp(const Clip& card) override;
    void rightDropped() override {}
    void eaten() override;
    bool hints() const override { return scorept == 0; }
    void levelClear();

    std::vector<Channel> talking; ///< The instruction, the asked word and the word picked up last.
};

} // namespace zunto
