#pragma once

#include "games/climbing/crossing.h"

#include <array>

namespace zunto {

/// A monkey crosses a river by two rows of three stones, each of which shows a letter. He holds on the stone of the
/// item's letter and falls into the water from any other, and once across he eats his banana.
class MonkeyJump : public Crossing {
public:
    explicit MonkeyJump(Stage& stage);

private:
    void start() override;
    void setUp() override;
    void offerRow(int row);
    void held(int row);

    int PassLetter = 0; ///< The item's letter, from 0.
    std::string letter;
    std::array<int, 3> optionArr{1, 2, 3}; ///< The columns of the right stones of rows 1 and 2, then the other.
};

} // namespace zunto
