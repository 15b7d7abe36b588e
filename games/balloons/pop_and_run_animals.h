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
    void pop(const Clip& animal, Action done) override;
    void ranOff(const Clip& animal) override;

    std::vector<Action> bursts; ///< Of the finds so far, which are over once the sixth is and a run has ended.
};

} // namespace zunto
