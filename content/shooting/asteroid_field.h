#pragma once

#include "content/kit/corners.h"
#include "content/movie/clip_builder.h"
#include "games/shooting/contract.h"

/// What the movies of the asteroid games have in common.
namespace zunto::content {

inline constexpr int asteroidLooks = shooting::looks;
/// An asteroid is drawn this far above its origin, so that in the lower lane, at 0.8 H, it passes over the skip button.
inline constexpr Point asteroidCentre{0, kit::skipCorner.y - 0.3 * kit::sceneHeight - 64 - 10};
/// The smooth, pale middle of an asteroid, on which a text reads well.
inline constexpr Rect asteroidFace = Rect::centred({0, -2}, 176, 76);

/// 224 by 128 about the origin.
Drawing asteroid(Colour colour, int form);
/// One frame for each look.
Art asteroidOfEachLook();
/// The mascot in his rocket, which points right and has the origin within its hull.
Art rocket();

/// `bg1` to `bg3`, `light` and `rocket`. They go beneath the asteroids.
void placeSpace(ClipBuilder& movie);
/// The burst of the rock `num`, out of which the prize `startxt` grows.
Art asteroidBlast(const Art& rock, const Art& prize);
/// Confetti round a cup, for `confity`.
Art spaceFinale();
/// `question`, `wrong` and `victoryAnimation`. They go above the asteroids.
void placeBannerAndVictory(ClipBuilder& movie);

} // namespace zunto::content
