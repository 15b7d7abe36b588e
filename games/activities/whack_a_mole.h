#pragma once

#include "games/kit/game.h"

namespace zunto {

/// Moles pop up one at a time, in random order, and the child whacks each while it is up. When all `totalObjs`
/// are whacked the word is spoken, and the end screen follows.
class WhackAMole : public Activity {
public:
    WhackAMole(Stage& stage, std::string word) : Activity(stage, std::move(word)) {}

private:
    void start() override;
    /// Pops one of the moles that are left, perhaps the same again.
    void onTimer();
    void onWhack(int mole);

    Clip content;
    std::vector<int> allMoles; ///< The numbers of those not yet whacked.
    std::optional<int> currObj; ///< The one that is up.
    Subscription popping;
    int correct = 0;
};

} // namespace zunto
