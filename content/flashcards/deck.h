#pragma once

#include "content/pack/pack.h"

namespace zunto::content {

/// What a picture does when its card is tapped.
enum class Trick { Bounce, Somersault, Dance };

struct FlashCard {
    std::string word;
    Colour colour; ///< Of its border and of its word's ribbon.
    Art resting; ///< The picture, at most `flashCardPicture` across, about the origin.
    Art tickled; ///< The same while it does its trick.
    Trick trick;
    Art background; ///< From `cardBackground`.
};

inline constexpr double flashCardPicture = 264;
/// A background has come in on this frame. Each tap on it shows the next, for `backgroundSteps` frames.
inline constexpr int backgroundRestFrame = 16;
inline constexpr int backgroundSteps = 3;

/// A background on which the scenery slides in, so that a little more of it is painted in each frame.
/// What is added to it must stay within the scenery.
ClipBuilder cardBackground(const Art& scenery);

/// Fills a pack with a deck, on that frame of its movie, and with its music and sounds.
void placeDeck(Pack& pack, int rootFrame, const std::vector<FlashCard>& cards);

} // namespace zunto::content
