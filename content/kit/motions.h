#pragma once

#include "content/movie/art.h"

/// Motions that wrap any art. It turns and grows about its own origin, so what stands should stand on it.
namespace zunto::content::kit {

/// Loops. Each begins with the art as it is, which is what a game will measure.
Art breathing(const Art& art, int frames = 60);
Art floating(const Art& art, double rise = 10, int frames = 72);
Art wobbling(const Art& art, double degrees = 5, int frames = 48);
Art bouncing(const Art& art, double height = 40, int frames = 20);
/// Bounces without squashing, so that it is only moved, never drawn again: for a large figure over a busy scene.
Art leaping(const Art& art, double height = 40, int frames = 20);
Art pulsing(const Art& art, double growth = 0.08, int frames = 24);
Art spinning(const Art& art, int frames = 96);
/// Squashes and stretches like a jelly.
Art jiggling(const Art& art, double amount = 0.05, int frames = 24);

/// These play once and stop on their last frame. They keep the art's bounds while it is small.
Art popIn(const Art& art, int frames = 10);
Art popOut(const Art& art, int frames = 8);
/// Shakes its head: "no".
Art shake(const Art& art, int frames = 14);
/// One jump for joy.
Art hop(const Art& art, double height = 50, int frames = 16);

/// The clip with a stop on its last frame.
Art once(const Art& clip);
/// The art with its origin moved to a point of its bounds: {0, 0} is the top left and {0.5, 1} the foot.
Art anchored(const Art& art, Point fraction);

} // namespace zunto::content::kit
