#pragma once

#include "content/kit/monsters.h"
#include "content/movie/movie_builder.h"

#include <functional>

/// What the movies of the catapult games have in common.
namespace zunto::content {

/// The catapult's scene: its backdrop, the catapult, the monster at the right, three cards that carry fruits, the
/// splashes of a miss, the flying fruit, the banner and the hand.
struct CatapultScene {
    int screen; ///< The movie's frame of play, which it stops on.
    double textSize; ///< Of the cards.
    kit::Monster rig;
    /// The fruits, one to a frame, at a size.
    std::function<Art(double size)> fruits;
    /// The monster's frames of cheering, from frame 4, each holding its own `win`.
    int cheers = 1;
    /// With a ground strip, the confetti and its dimmer; otherwise the game brings its own ending.
    bool confettiScene = true;
    /// The banner hangs from its origin, so that a banner placed by its middle leaves room above it for a title.
    bool bannerHangs = false;
};
void placeCatapultGame(MovieBuilder& movie, const CatapultScene& scene);

} // namespace zunto::content
