#pragma once

#include "games/shooting/archery.h"

namespace zunto {

/// The item's letter stands on one bubble among two letters near it in the alphabet, drawn anew at each turn. A tap
/// on a bubble fires at it, and three right hits end in confetti.
class ShootTheLetters : public Archery {
public:
    explicit ShootTheLetters(Stage& stage) : Archery(stage, letterArchery) {}

private:
    bool setUp() override;
    std::vector<std::string> deal() override;

    int PassingLetter = 0;
};

} // namespace zunto
