#pragma once

#include "games/climbing/hop_rounds.h"

#include <array>

namespace zunto {

/// A monkey crosses a river by two rows of three stones, each of which shows a letter. He holds on the stone of the
/// item's letter and falls into the water from any other, and once across he eats his banana.
class MonkeyJump : public HopRounds {
public:
    explicit MonkeyJump(Stage& stage);

private:
    void setUp() override;
    void deal() override;

    std::array<int, 3> optionArr{1, 2, 3}; ///< The columns of the right stones of rows 1 and 2, then the other.
};

} // namespace zunto
