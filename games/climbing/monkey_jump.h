#pragma once

#include "games/kit/game.h"

#include <array>

namespace zunto {

/// A monkey crosses a river by two rows of three stones, each of which shows a letter. He holds on the stone of the
/// item's letter and falls into the water from any other, and once across he eats his banana.
class MonkeyJump : public Game {
public:
    explicit MonkeyJump(Stage& stage) : Game(stage, "MonkeyJump") {}

private:
    void start() override;
    void setGame();
    void addListeners(int row);
    void onClick(const Clip& stone);
    void landed(const Clip& stone, Point x1y1);
    void fall(int row, Point x1y1);
    void crossed();
    void GameOver();

    /// The stone of a column, from 1, in a row, from 1.
    Clip stoneAt(int column, int row) const;
    Location letterVoice() const;

    Clip activity_mc;
    Clip mon;
    int PassLetter = 0; ///< The item's letter, from 0.
    int count = 0; ///< Right landings so far.
    std::array<int, 3> optionArr{1, 2, 3}; ///< The columns of the right stones of rows 1 and 2, then the other.
};

} // namespace zunto
