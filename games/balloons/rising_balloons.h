#pragma once

#include "games/kit/game.h"

namespace zunto {

/// Balloons set off below the screen in three lanes, and the child pops them. They are the movie's own clips, and go
/// round between two pools.
class RisingBalloons : public Game {
protected:
    using Game::Game;

    /// Hides the balloon, sizes it to a fraction of the screen, and has it wait for its flight.
    void pool(const Clip& balloon, double height);
    /// Sends a waiting balloon, if there is one, up another lane than the last.
    void setLanes();
    /// Hides a balloon in flight, and has it wait again.
    void recall(const Clip& balloon);
    /// The movie's balloons for the content number.
    std::vector<Clip> balloonsOfContent() const;

    /// Makes a balloon that has just been sent look whole.
    virtual void launch(const Clip& balloon) = 0;
    /// A tap; there is at most one to a flight.
    virtual void popBub(const Clip& balloon) = 0;

    std::vector<Clip> usedPool; ///< In the order in which they were sent.

private:
    std::vector<Clip> freePool;
    std::optional<int> rNo; ///< The lane of the last spawn tick.
};

/// Rising balloons that the game itself moves, one more each second. Each has the labels "bub" and "blast", with a
/// child of the same name on either.
class FloatingBalloons : public RisingBalloons {
protected:
    using RisingBalloons::RisingBalloons;

    void startRising();
    void stopRising();
    void burst(const Clip& balloon) const;

private:
    void launch(const Clip& balloon) override;
    void checkBub();
    void startSpawning();

    Subscription spawnTimer;
    Subscription walk;
};

} // namespace zunto
