#pragma once

#include "games/balloons/contract.h"
#include "games/balloons/rising_balloons.h"

namespace zunto {

/// Balloons of one shape. Each pop speaks its name, and the tenth wins.
class PopTheShapesBalloons : public FloatingBalloons {
public:
    explicit PopTheShapesBalloons(Stage& stage) : FloatingBalloons(stage, balloons::shapes::key, ScreenForm::Plain) {}

private:
    void start() override;
    void popBub(const Clip& balloon) override;
    void celebrate();

    int count = 0;
};

} // namespace zunto
