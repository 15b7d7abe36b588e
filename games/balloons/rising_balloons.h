#pragma once

#include "games/kit/game.h"
#include "games/kit/lanes.h"

namespace zunto {

/// Balloons set off below the screen in three lanes, and the child pops them.
class RisingBalloons : public Game {
protected:
    RisingBalloons(Stage& stage, std::string_view pack, ScreenForm form = ScreenForm::FullScreen);

    /// Sends a waiting balloon, if there is one, up another lane than the last.
    void setLanes();
    /// The movie's balloons for the content number.
    std::vector<Clip> balloonsOfContent() const;

    /// Makes a balloon that has just been sent look whole.
    virtual void launch(const Clip& balloon) = 0;
    /// A tap; there is at most one to a flight.
    virtual void popBub(const Clip& balloon) = 0;

    Lanes lanes;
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
    void startSpawning();

    Subscription spawnTimer;
    bool walking = false;
};

} // namespace zunto
