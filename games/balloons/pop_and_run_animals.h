#pragma once

#include "games/balloons/find_the_target.h"

namespace zunto {

/// Animals hang from balloons and rise in three lanes, one a second. A press bursts the balloon: the animal's name is
/// spoken, it falls, lands and runs off. After six bursts, the next run that ends brings the confetti.
class PopAndRunAnimals : public FindTheTarget {
public:
    using FindTheTarget::FindTheTarget;

private:
    void setUp() override;
};

} // namespace zunto
