#pragma once

#include "games/shooting/asteroid_shooter.h"

namespace zunto {

/// Every asteroid carries the item's letter, which each hit speaks. Five hits win.
class ShootTheAsteroid : public AsteroidShooter {
public:
    explicit ShootTheAsteroid(Stage& stage) : AsteroidShooter(stage, letterAsteroids) {}

private:
    bool setUp() override;
    void dress(const Clip& asteroid) override;
};

} // namespace zunto
