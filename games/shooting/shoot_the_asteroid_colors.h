#pragma once

#include "games/shooting/asteroid_shooter.h"

namespace zunto {

/// Every asteroid shows the item's colour, which the banner asks for and each hit speaks. Five hits win.
class ShootTheAsteroidColors : public AsteroidShooter {
public:
    explicit ShootTheAsteroidColors(Stage& stage) : AsteroidShooter(stage, colourAsteroids) {}

private:
    bool setUp() override;
    void dress(const Clip& asteroid) override;
    void dressBurst(const Clip& asteroid, const std::string& word) override;

    int colour = 0; ///< The content number, which is also the frame of the colour's look.
};

} // namespace zunto
