#pragma once

#include "games/balloons/find_the_target.h"
#include "games/kit/game.h"

namespace zunto {

/// After the fish has swum in, nine letter bubbles stand before it, three to seven of them with the letter that the
/// banner asks for. The child taps those: each pops, the letter is spoken and the fish is pleased. Any other bubble
/// flashes red and the fish sulks.
class FishBubbles : public Game {
public:
    explicit FishBubbles(Stage& stage);

private:
    void start() override;
    void GenerateNumber();
    void Bubble_Click(const Clip& bubble, const Clip& group, int letter);
    void rightTap(const Clip& group);
    void wrongTap(const Clip& bubble);
    void flash(const Clip& bubble, bool red) const;
    void celebrate();

    Location letterVoice() const;

    Clip mainAct;
    Clip fish;
    int letter = 0; ///< From 0.
    TargetHunt hunt;
    int popping = 0; ///< Pops that are still running.
    std::vector<Clip> wrnArray; ///< The bubbles tapped wrongly so far.
};

} // namespace zunto
