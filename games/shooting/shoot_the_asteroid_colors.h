#pragma once

#include "games/shooting/asteroid_shooter.h"
#include "games/shooting/contract.h"

namespace zunto {

/// Every asteroid shows the item's colour, which the banner asks for and each hit speaks. Five hits win.
class ShootTheAsteroidColors : public AsteroidShooter {
public:
    explicit ShootTheAsteroidColors(Stage& stage) : AsteroidShooter(stage, shooting::colours::key, 5, 1.1) {}

private:
    void start() override;
    void getQuestion();
    void getNumber(const Clip& asteroid) const;
    void onClick(const Clip& asteroid) override;

    int frameStop = 0; ///< The colour, which is also the frame of its look.
    std::string colour;
    Subscription banner;
};

} // namespace zunto
