#pragma once

#include "games/climbing/clock_climb.h"
#include "games/kit/words/letters.h"

namespace zunto {

/// The clock climbs by one letter, the item's own, which every turn shows beside two others. Each wrong platform
/// takes one tap a turn, and four landings bring the confetti.
class LetterClock : public ClockClimb {
public:
    explicit LetterClock(Stage& stage);

private:
    void start() override;
    Turn deal() override;
    void afterInstruction() override;
    std::string faceText() const override { return std::string{target()}; }

    std::string_view target() const { return alphabetLetters[std::size_t(passLetter)]; }

    int passLetter = 0; ///< Where the item's letter stands in the alphabet, from 0.
};

} // namespace zunto
