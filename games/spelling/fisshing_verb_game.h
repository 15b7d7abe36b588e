#pragma once

#include "games/spelling/contract.h"
#include "games/spelling/fishing.h"

namespace zunto {

/// The child fishes out the one verb among two nouns, three rounds a game. Wrong catches cost nothing; the first
/// round shows how, and the instruction comes again while the child plays.
class FisshingVerbGame : public FishingGame {
public:
    explicit FisshingVerbGame(Stage& stage)
        : FishingGame(stage, spelling::fishing::verbs::pack, {.height = 0.18, .tails = true})
    {
    }

private:
    void start() override;
    void scalingAndPlacing();
    void onBegin();
    void Tutorial1();
    void tweenDown();
    void tweenUp();
    void onHookTaken() override;
    void onStart();
    double spacedX(std::size_t k);
    void tutorialTimer();
    void RepeatSound();
    void onUp(const std::vector<std::size_t>& overlapping) override;
    void Success();
    void onRest() override;
    void goToNext() override;
    void finale();

    double adjustment = 0; ///< The boat's height as the movie gives it, before it is scaled.
    bool firstTimeGame = true;
    bool tutorialShown = false;
    double yy = 0; ///< The hook's rest height, one end of its bob.
    int adder = 0; ///< Rounds completed.
    std::string verb;
    std::vector<double> placedX;
    std::vector<std::string_view> WordVerbArr;
    std::vector<std::string_view> WrongArray;
    Subscription tmr; ///< The pending repeat of the instruction.
    Channel instruction;
    Tween bob;
    Subscription handFollows;
    Subscription boing;
};

} // namespace zunto
