#pragma once

#include "games/balloons/hatchery.h"

namespace zunto {

/// One surprise egg drops in and rattles. Three taps crack it twice and burst it, and the vehicle that the content
/// number names comes out, says its name and makes its noise; then the confetti.
class SurpriseVehicles : public Hatchery {
public:
    using Hatchery::Hatchery;

private:
    void setUp() override;
    void hatch(const Clip& egg, Action done) override;

    Subscription watch; ///< Of the egg's burst.
};

} // namespace zunto
