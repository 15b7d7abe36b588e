#pragma once

#include "games/shooting/archery.h"

namespace zunto {

/// The item's letter stands on one bubble among two letters near it in the alphabet. A tap on a bubble fires at it,
/// and three right hits end in confetti.
class ShootTheLetters : public Archery {
public:
    explicit ShootTheLetters(Stage& stage) : Archery(stage, shooting::archery::letters::key) {}

private:
    void start() override;
    void setQuestion();
    int drawDistractor(std::optional<int> other);
    void listenForTaps();
    void stopTaps();
    void fn_check(const Clip& tapped);
    /// The angle that belongs to the bubble, or, where its shot would not meet that bubble on this screen, one that
    /// does.
    double angleFor(const Clip& tapped);
    void touched(const Clip& bubble) override;
    void landed() override;

    int PassingLetter = 0;
    std::string ans;
    std::vector<std::string> opt_random;
    int GameOverCount = 0;
    std::vector<Subscription> taps;
    Subscription bowScript;
};

} // namespace zunto
