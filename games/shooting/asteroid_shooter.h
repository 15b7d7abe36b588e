#pragma once

#include "games/kit/game.h"
#include "games/kit/lanes.h"

namespace zunto {

/// A rocket flies through endless space, and shoots the asteroids `star1` to `star10` as they come in from the right
/// along lanes. Which of them set off when and where, and what a tap on one means, is the game's.
class AsteroidShooter : public Game {
protected:
    /// They set off at `entry` of W.
    AsteroidShooter(Stage& stage, std::string_view pack, double entry = 1.5);

    /// A tap on an asteroid in flight.
    virtual void onClick(const Clip& asteroid) = 0;

    /// Lays the movie out, with asteroids of that fraction of H, and sets space moving. The lanes lie at these heights.
    void scalingObject(double asteroidHeight, std::vector<double> lanes);
    bool isFree(const Clip& asteroid) const { return asteroids.waiting(asteroid); }
    /// Sends a free asteroid off along that lane.
    void launch(const Clip& asteroid, int lane);
    /// Fires the beam at the asteroid, which bursts and is free again.
    void shoot(const Clip& asteroid);
    /// The asteroids stop and shrink away. The action runs when the victory animation next reaches its end.
    void win(Action then);

    std::vector<Clip> obj_arr; ///< All the asteroids, in the order of their numbers.

private:
    void onBgFrame();

    Lanes asteroids;
};

} // namespace zunto
