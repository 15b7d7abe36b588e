#pragma once

#include "games/balloons/find_the_target.h"

namespace zunto {

/// Seven balloons of the content shape hang behind clouds that open. The child drags each into the basket, which
/// fills picture by picture; full, it flies off, and the confetti follows.
class FunWithShapeBalloons : public FindTheTarget {
public:
    explicit FunWithShapeBalloons(Stage& stage);

private:
    void setUp() override;
    void pickedUp(const Clip& balloon) override;
    void pop(const Clip& balloon, Action done) override;
    void miss(const Clip& balloon, Point at) override;
    void celebrate() override;

    Clip basket;
    std::vector<Clip> Ballonarr;
    int BasketCount = 1;
    Location praise;
    Channel instruction;
    Channel shapeVoice;
};

} // namespace zunto
