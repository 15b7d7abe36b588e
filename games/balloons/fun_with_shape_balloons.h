#pragma once

#include "games/balloons/find_the_target.h"

namespace zunto {

/// Seven balloons of the content shape hang behind clouds that open. The child drags each into the basket, which
/// fills picture by picture; full, it flies off, and the confetti follows.
class FunWithShapeBalloons : public FindTheTarget {
public:
    using FindTheTarget::FindTheTarget;

private:
    void setUp() override;
};

} // namespace zunto
