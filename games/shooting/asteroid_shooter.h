#pragma once

#include "games/kit/game.h"

namespace zunto {

/// A rocket flies through endless space, and shoots the asteroids `star1` to `star10` as they come in from the right.
/// Which of them set off when, and what a tap on one means, is the game's.
class AsteroidShooter : public Game {
protected:
    AsteroidShooter(Stage& stage, std::string_view pack) : Game(stage, pack) {}

    /// A tap on an asteroid in flight.
    virtual void onClick(const Clip& asteroid) = 0;

    /// Lays the movie out, with asteroids of that fraction of H, and sets space moving.
    void scalingObject(double asteroidHeight);
    bool isFree(const Clip& asteroid) const;
    /// Sends a free asteroid off from that point.
    void launch(const Clip& asteroid, Point from);
    /// Fires the beam at the asteroid, which bursts and is free again.
    void shoot(const Clip& asteroid);
    /// The asteroids stop and shrink away. The action runs when the victory animation next reaches its end.
    void win(Action then);

    std::vector<Clip> obj_arr; ///< All the asteroids, in the order of their numbers.

private:
    void onStnEnterFrame();
    void onBgFrame();
    void retire(const Clip& asteroid);

    std::vector<Clip> onScreen_arr; ///< Those in flight.
    Subscription flight;
};

} // namespace zunto
