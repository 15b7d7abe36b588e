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

/// 224 by 128 about the origin. The less shine, the more its flat top keeps the colour.
Drawing asteroid(Colour colour, int form, double shine = 1);
/// One frame for each look.
Art asteroidOfEachLook();
/// The mascot in his rocket, which points right and has the origin within its hull.
Art rocket();

/// `bg1` to `bg3`, the strips of the sky.
void placeSky(ClipBuilder& movie);
/// The sky, `light`, `rocket`, and above them the asteroids, hidden.
void placeSpace(ClipBuilder& movie, const Art& asteroid);
/// A word card, with that text field, to grow out of a burst.
Art wordCard(std::string_view field);
/// An item's tile: the rocket, and the rock before it.
Drawing spaceIcon(const Drawing& rock);
/// The burst of the rock, by default `num`, out of which the prize `startxt` grows, about the middle of an asteroid.
Art asteroidBlast(const Art& rock, const Art& prize, std::string_view rockName = shooting::looksOf,
                  Point centre = asteroidCentre);
/// A laughing cup among cheering stars, which spring up one by one.
Art spaceTrophy();
/// Confetti round the cup, as one timeline.
Art spaceFinale();
/// `question`, `wrong` and `victoryAnimation`. They go above the asteroids.
void placeBannerAndVictory(ClipBuilder& movie);

} // namespace zunto::content
