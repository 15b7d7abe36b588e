#pragma once

#include "games/kit/game.h"

namespace zunto {

/// One surprise egg drops in and rattles. Three taps crack it twice and burst it, and the vehicle that the content
/// number names comes out, says its name and makes its noise; then the confetti.
class SurpriseVehicles : public Game {
public:
    explicit SurpriseVehicles(Stage& stage);

private:
    void start() override;
    void tillVibration();
    void waitForTap(int stage);
    void magic();
    void last(const Clip& vehicle);

    Clip egg;
    Subscription rattle; ///< Of the stage that waits.
    Subscription watch; ///< Of the egg's entrance, and then of its burst.
    Subscription showing; ///< Of the vehicle.
};

} // namespace zunto
