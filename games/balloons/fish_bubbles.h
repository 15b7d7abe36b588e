#pragma once

#include "games/balloons/find_the_target.h"

namespace zunto {

/// After the fish has swum in, nine letter bubbles stand before it, three to seven of them with the letter that the
/// banner asks for. The child taps those: each pops, the letter is spoken and the fish is pleased. Any other bubble
/// flashes red and the fish sulks.
class FishBubbles : public FindTheTarget {
public:
    explicit FishBubbles(Stage& stage);

private:
    void setUp() override;
    void deal();
    void pop(const Clip& bubble, Action done) override;
    void miss(const Clip& bubble, Point at) override;
    void celebrate() override;
    void flash(const Clip& bubble, bool red) const;

    Clip mainAct;
    Clip fish;
    std::vector<Clip> groups; ///< Of each bubble.
    std::vector<Clip> wrnArray; ///< The bubbles tapped wrongly so far.
};

} // namespace zunto
