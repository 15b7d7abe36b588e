#pragma once

#include "games/balloons/find_the_target.h"

namespace zunto {

/// One surprise egg drops in and rattles. Three taps crack it twice and burst it, and the vehicle that the content
/// number names comes out, says its name and makes its noise; then the confetti. The egg is the finder's one piece,
/// found three times.
class SurpriseVehicles : public FindTheTarget {
public:
    explicit SurpriseVehicles(Stage& stage);

private:
    void setUp() override;
    void waitForTap(int stage);
    void pop(const Clip& egg, Action done) override;
    void comeOut(const Action& done);

    Clip egg;
    Subscription rattle; ///< Of the stage that waits.
    Subscription watch; ///< Of the egg's entrance, and then of its burst.
    Subscription showing; ///< Of the vehicle.
};

} // namespace zunto
