#pragma once

#include "games/shooting/catapult_game.h"

namespace zunto {

/// The catapult game with sight words: three word-fruits, and the child feeds the monster the one that is asked for.
/// A word that misses is gone from the question. The monster cheers after each word that it eats, and the third
/// ends the game.
class FeedTheMonster : public CatapultGame {
public:
    FeedTheMonster(Stage& stage, const CatapultRules& rules);

private:
    void start() override;
    /// The voices are named after the words exactly as the list spells them.
    Location voiceOf(std::string_view word) const override { return packSound(word); }
    void rightDropped() override {}
    void eaten() override;
    bool hints() const override { return scorept == 0; }
};

} // namespace zunto
