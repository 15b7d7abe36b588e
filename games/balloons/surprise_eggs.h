#pragma once

#include "games/balloons/find_the_target.h"

namespace zunto {

/// What comes out of the eggs.
enum class Surprise {
    Letter, ///< The content letter, out of every egg, spoken as it comes.
    Animal, ///< The animal of the root's frame, out of two rattling eggs, with a chime and its own sound.
};

/// The child taps eggs until every one is open; then the confetti. Each egg is a piece of the finder that carries
/// the target: its tap cracks it, and it counts as found once what came out of it has played.
class SurpriseEggs : public FindTheTarget {
public:
    SurpriseEggs(Stage& stage, Surprise surprise);

private:
    void setUp() override;
    void shakeSoundLoop();
    void pop(const Clip& egg, Action done) override;
    bool openUp(const Clip& egg);

    Surprise surprise;
    Clip field;
    std::vector<Subscription> opening; ///< The watch on each egg while it opens.
};

} // namespace zunto
