#pragma once

#include "games/shooting/space.h"

namespace zunto {

/// A rocket flies through endless space, and shoots the asteroids `star1` to `star10` as they come in from the right
/// along lanes. Which of them set off when and where, and what a tap on one means, is the game's.
class AsteroidShooter : public SpaceGame {
protected:
    /// They set off at `entry` of W; that many hits win.
    AsteroidShooter(Stage& stage, std::string_view pack, int hitsToWin, double entry = 1.5);

    /// A tap on an asteroid in flight.
    virtual void onClick(const Clip& asteroid) = 0;

    /// Lays the movie out, with asteroids of that fraction of H, and sets space moving. The lanes lie at these heights.
    void scalingObject(double asteroidHeight, std::vector<double> lanes);
    bool isFree(const Clip& asteroid) const { return flyers.waiting(asteroid); }
    /// Sends a free asteroid off along that lane.
    void launch(const Clip& asteroid, int lane);
    /// Fires the beam at the asteroid, which is free again. The burst plays at its place; where `bursting` names a
    /// child of the burst, that child plays in its stead, and the burst is hidden when it ends.
    void shoot(const Clip& asteroid, std::string_view bursting = {});
    /// A hit: the asteroid is shot as `shoot` does, and counted. Whether it is the hit that wins; those that come
    /// after it only count.
    bool hit(const Clip& asteroid, std::string_view bursting = {});
    /// The asteroids stop and shrink away, and no more set off. The action runs when the victory animation next
    /// reaches its end.
    void win(Action then);

    std::vector<Clip> obj_arr; ///< All the asteroids, in the order of their numbers.

private:
    int hitsToWin;
    int hits = 0;
};

} // namespace zunto
