#pragma once

#include "games/balloons/find_the_target.h"

namespace zunto {

/// After the fish has swum in, nine letter bubbles stand before it, three to seven of them with the letter that the
/// banner asks for. The child taps those: each pops, the letter is spoken and the fish is pleased. Any other bubble
/// flashes red and the fish sulks.
class FishBubbles : public FindTheTarget {
public:
    using FindTheTarget::FindTheTarget;

private:
    void setUp() override;
    void deal();
};

} // namespace zunto
