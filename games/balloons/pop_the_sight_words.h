#pragma once

#include "games/balloons/contract.h"
#include "games/balloons/rising_balloons.h"

namespace zunto {

/// Each balloon carries a sight word, which its pop speaks. The eleventh tap bursts them all.
class PopTheSightWords : public FloatingBalloons {
public:
    explicit PopTheSightWords(Stage& stage) : FloatingBalloons(stage, balloons::sightWords::pack) {}

private:
    void start() override;
    void popBub(const Clip& balloon) override;
    void showScore() const;
    void celebrate();
    void levelClear();

    int runs = 0; ///< The score.
};

} // namespace zunto
