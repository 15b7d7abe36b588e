#pragma once

#include "games/balloons/find_the_target.h"
#include "games/kit/lanes.h"

namespace zunto {

/// Animals hang from balloons and rise in three lanes, one a second. A press bursts the balloon: the animal's name is
/// spoken, it falls, lands and runs off. After six bursts, the next run that ends brings the confetti.
class PopAndRunAnimals : public FindTheTarget {
public:
    explicit PopAndRunAnimals(Stage& stage);

private:
    void setUp() override;
    void sendSomeone();
    void movement();
    void pop(const Clip& animal, Action done) override;
    void celebrate() override;

    std::size_t curChar = 0;
    int prevsound = 0;
    std::vector<Action> bursts; ///< Of the finds so far, which are over once the sixth is and a run has ended.
    Lanes lanes;
    Subscription sending;
    Subscription moving;
};

} // namespace zunto
