#pragma once

#include "games/shooting/asteroid_shooter.h"
#include "games/shooting/contract.h"

namespace zunto {

/// Asteroids come in pairs, one with a noun and one with a verb. The child shoots ten verbs.
class RocketAstroidVerbGame : public AsteroidShooter {
public:
    explicit RocketAstroidVerbGame(Stage& stage) : AsteroidShooter(stage, shooting::verbs::key, 10) {}

private:
    void start() override;
    void playGame();
    void getQuestion();
    void onStnTimer();
    void onClick(const Clip& asteroid) override;
    void verbHit(const Clip& asteroid);
    void restart();

    int t = 1; ///< The lane of the last launch.
    int tmp_count = 0; ///< Launches so far.
    Subscription stn_timer;
    Subscription secondOfPair;
};

} // namespace zunto
