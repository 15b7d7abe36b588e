#pragma once

#include "content/kit/scenery.h"
#include "content/movie/clip_builder.h"

/// What the movies of the archery games have in common.
namespace zunto::content {

/// The archer, with the parts that its game looks for. The bow takes so many frames; a game that aims by dragging
/// also has the hands that draw it and the hint hand, and its own success.
struct ArcherParts {
    int bowFrames;
    bool drawnByHand;
};
Art archer(ArcherParts parts);
/// A soap bubble that bursts, with the field of its text.
Art wordBubble(double textSize);
/// The background, the bubbles in that order and the archer, and the banner of the question.
void placeRange(ClipBuilder& movie, kit::Scenery place, const std::vector<int>& bubbleOrder, double textSize,
                ArcherParts parts);

} // namespace zunto::content
