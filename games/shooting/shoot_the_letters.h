#pragma once

#include "games/shooting/archery.h"

namespace zunto {

/// The item's letter stands on one bubble among two letters near it in the alphabet. A tap on a bubble fires at it,
/// and three right hits end in confetti.
class ShootTheLetters : public Archery {
public:
    explicit ShootTheLetters(Stage& stage);

private:
    void start() override;
    void setQuestion();
    int drawDistractor(std::optional<int> other);
    void onTouch(std::string_view text, bool right) override;
    void onLanding(bool right) override;
    void afterRight() override;

    int PassingLetter = 0;
};

} // namespace zunto
