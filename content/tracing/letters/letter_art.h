#pragma once

#include "content/movie/art.h"
#include "content/tracing/letters/handwriting.h"

/// The parts of the two letter movies.
namespace zunto::content {

/// `iObject`: so many kinds of creature, one to a frame, from the `first` of the six.
Art creatures(int first, int count);
/// `starsBehindChar`, which the game shows at a third of this size.
Art creatureStars();

/// So many fill patterns, one to a frame, each large enough for any letter.
Art fillPatterns(int count);

/// `NormalBGContainer`: so many pages, one to a frame.
Art pageBackgrounds(int count);
/// `successAnim`, for the letters from `firstLetter` ('A' or 'a') on.
Art successAnimation(char firstLetter, const Art& pages);

/// The strokes as one line of that width.
Drawing written(const Handwriting& writing, const Fill& ink, double width);
/// The letter as a glossy sweet with a white rim.
Drawing candyLetter(const Handwriting& writing, Colour colour);

/// What all letters of one movie share.
struct LetterKit {
    Art creatures;
    Art stars;
    Art fills;
    Art success;
    bool arrows = false;
};

/// The clip `letter`. An overlapped letter has a fill picture for each stroke, so that its crossings show.
Art letterPage(char letter, const LetterKit& kit, bool overlapped);

} // namespace zunto::content
