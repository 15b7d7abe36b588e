#pragma once

#include "games/balloons/find_the_target.h"

namespace zunto {

/// Four to seven balloons rise into two rows. Each tap bursts one, which shows the content letter and speaks it; when
/// all have burst, a monster rises to cheer, and the confetti follows.
class PopBalloonsRevealLetter : public FindTheTarget {
public:
    using FindTheTarget::FindTheTarget;

private:
    void setUp() override;
};

} // namespace zunto
