#pragma once

#include "games/spelling/contract.h"
#include "games/spelling/fishing.h"

namespace zunto {

/// The child fishes out the sight word that is asked for, three a game. Three wrong catches make the one in the
/// boat cry, and the game can be played again.
class LetsGoFishing : public FishingGame {
public:
    explicit LetsGoFishing(Stage& stage) : FishingGame(stage, spelling::fishing::pack, {.height = 0.12, .tails = false})
    {
    }

private:
    void start() override;
    void onBegin();
    void onStart();
    void askWord();
    void onUp(const std::vector<std::size_t>& overlapping) override;
    void onRest() override;
    void goToNext() override;
    void callCrySound();
    void onReply();

    std::vector<std::string_view> aryWord1;
    std::vector<std::string_view> currWords; ///< In the order they are asked.
    int lives = 1; ///< One more than the wrong catches.
    bool gameOverPending = false;
    Channel instruction; ///< Which the word follows.
};

} // namespace zunto
