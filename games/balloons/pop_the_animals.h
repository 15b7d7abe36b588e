#pragma once

#include "games/balloons/contract.h"
#include "games/balloons/rising_balloons.h"

namespace zunto {

/// One kind of animal drifts up under balloons, which their own timelines carry. A pop counts once its burst has
/// played, and the fifth wins.
class PopTheAnimals : public RisingBalloons {
public:
    explicit PopTheAnimals(Stage& stage) : RisingBalloons(stage, balloons::animals::key) {}

private:
    void start() override;
    void launch(const Clip& balloon) override { balloon.gotoAndPlay(1); }
    void popBub(const Clip& balloon) override;
    void checkBub();
    void popComplete(const Clip& balloon);

    int adder = 0; ///< The pops that have counted.
    std::vector<Clip> bursting; ///< Balloons that burst in this very flight.
    Subscription spawnTimer;
    Subscription walk;
};

} // namespace zunto
