#pragma once

#include "games/climbing/hop_rounds.h"

namespace zunto {

/// A monkey crosses a river by two rows of three stones, each of which shows a letter. He holds on the stone of the
/// item's letter and falls into the water from any other, and once across he eats his banana.
class MonkeyJump : public HopRounds {
public:
    explicit MonkeyJump(Stage& stage);
};

} // namespace zunto
