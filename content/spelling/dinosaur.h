#pragma once

#include "content/movie/clip_builder.h"
#include "content/movie/paths.h"

/// A friendly dinosaur seen close up with its mouth wide open, and what its teeth are brushed with.
namespace zunto::content {

/// The row of upper teeth: seven places, from left to right, about the row's origin.
inline constexpr int teethInRow = 7;
inline constexpr double toothSpacing = 74;
inline constexpr Size toothSize{64, 100};
inline constexpr Point teethRowAt{0, 78}; ///< In the dinosaur, where the teeth hang from the gum.

/// The x of a tooth in the row, counting from 0.
constexpr double toothX(int place)
{
    return (place - (teethInRow - 1) / 2.0) * toothSpacing;
}

/// The outline of a tooth that hangs from the origin.
Path toothOutline();
/// A clean white tooth.
Drawing cleanTooth();
/// The glints of a tooth that has just been brushed.
Art shine();
/// Grime that hides all of a tooth.
Drawing grime(int form);
/// The star over the teeth: nothing on its first frame, then a sparkle that flies apart.
Art teethStar();

/// The head, 640 high about its origin, with `panelTarget` hung in its mouth.
Art dinosaur(const Art& panelTarget);

/// A transparent box that a game measures or tests against.
Art area(const Rect& box);

/// The brush, bristles up on its left end, with `brushTip` over the bristles and the foam `fogg` on them. The foam
/// shows a dab of paste on its first frame, and froths from the second on.
Art toothbrush();
/// The brush lying ready on a glowing disc.
Art brushIcon();
/// The hand that shows how to brush: it presses on frames 1 to 6, rubs, and stops on its last frame.
Art brushingHand();

} // namespace zunto::content
