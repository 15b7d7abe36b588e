#pragma once

#include "games/shooting/asteroid_shooter.h"

namespace zunto {

/// The first asteroids carry verbs and the others nouns, which come in pairs, a noun and then a verb in the other
/// lane. A shot noun is marked for a moment and does not count; ten verbs win. The lanes lie below the banner.
class RocketAstroidVerbGame : public AsteroidShooter {
public:
    explicit RocketAstroidVerbGame(Stage& stage) : AsteroidShooter(stage, verbAsteroids) {}

private:
    bool setUp() override;
    std::vector<double> lanes() const override;
};

} // namespace zunto
