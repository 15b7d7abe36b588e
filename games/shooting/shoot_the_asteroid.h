#pragma once

#include "games/shooting/asteroid_shooter.h"
#include "games/shooting/contract.h"

namespace zunto {

/// Every asteroid carries the item's letter, which each hit speaks. Five hits win.
class ShootTheAsteroid : public AsteroidShooter {
public:
    explicit ShootTheAsteroid(Stage& stage) : AsteroidShooter(stage, shooting::letters::key, 5, 1.1) {}

private:
    void start() override;
    void onClick(const Clip& asteroid) override;

    std::string letter;
};

} // namespace zunto
