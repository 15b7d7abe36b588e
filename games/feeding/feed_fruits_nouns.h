#pragma once

#include "games/feeding/feast.h"

#include <array>

namespace zunto {

/// Two eaters wait beside four word cards, two of them nouns. The child gives each eater a noun, which it speaks, and
/// then drags a fruit to the first eater, which says the last noun again. Three rounds, each with new words; confetti
/// after the third.
class FeedFruitsNouns : public Feast {
public:
    using Feast::Feast;

private:
    void deal() override;
    void cardTaken(int eater, const std::string& word) override;
    void swallowed(const Clip& fruit) override;
    void showFed(int eater) const;

    std::array<std::string, 2> fedWords; ///< The noun that each eater took this round.
};

} // namespace zunto
