/*
 * Sends balloons up three lanes and ties one tap to each flight. `setLanes` launches a waiting
 * balloon and passes its tap to `popBub`, which the games define. The floating kind adds movement
 * on each frame and a spawn timer that pauses while the player is away, until `stopRising` ends
 * both.
 */
#include "games/balloons/rising_balloons.h"

#include "games/balloons/contract.h"

namespace zunto {
namespace {

// At this speed a balloon climbs one screen height in about 77 frames.
constexpr double speed = 0.013; ///< Of H, on each frame.

} // namespace

RisingBalloons::RisingBalloons(Stage& stage, std::string_view pack, ScreenForm form)
    : Game(stage, pack, form), lanes(scope, random, {W, H},
                                     {.heading = Heading::Up,
                                      .centres = {W / 6, W / 2, 5 * W / 6},
                                      .bands = {3, Band{1.0 / 12, 1.0 / 12, true}},
                                      .speed = speed,
                                      .entry = {.screens = 1.01, .flyers = 1.01},
                                      .exit = Reach{.flyers = -1.5},
                                      .order = Order::MoveThenTest})
{
}

std::vector<Clip> RisingBalloons::balloonsOfContent() const
{
    return movie.childrenContaining(balloons::kindStem(content.number()));
}

void RisingBalloons::setLanes()
{
    const Clip balloon = lanes.send([this](const Clip& sent) { launch(sent); });
    // With no balloon waiting this tick sends none, and the next one tries again.
    if (!balloon)
        return;
    scope.onTap(balloon, [this, balloon] {
        // The tap comes off before the pop is handled, so a second tap on the same flight does
        // nothing; the next flight sets it anew.
        scope.offTap(balloon);
        popBub(balloon);
    });
}

void FloatingBalloons::startRising()
{
    cornerBackButton();
    fitCentred(movie[balloons::background], 1);
    // Must be set before `startSpawning`, which does nothing without it.
    walking = true;
    lanes.fly(
        [](const Clip& balloon) {
            // A burst balloon rises on unseen, and is free only at the top.
            if (balloon.label() == balloons::burst && balloon[balloons::burst].atLastFrame())
                balloon.hide()[balloons::burst].gotoAndStop(1);
        },
        [](const Clip& balloon) { balloon[balloon.label()].gotoAndStop(1); });
    startSpawning();
    pauseWhileAway([this] { spawnTimer.cancel(); }, [this] { startSpawning(); });
}

void FloatingBalloons::startSpawning()
{
    // After `stopRising`, a return from a pause also comes through here, and the flag keeps it
    // from starting the spawning again.
    if (walking)
        spawnTimer = scope.every(1000ms, [this] { setLanes(); });
}

void FloatingBalloons::stopRising()
{
    spawnTimer.cancel();
    lanes.halt();
    walking = false;
}

void FloatingBalloons::launch(const Clip& balloon)
{
    balloon.gotoAndStop(balloons::whole)[balloons::whole].gotoAndPlay(1);
}

void FloatingBalloons::burst(const Clip& balloon) const
{
    balloon.gotoAndStop(balloons::burst)[balloons::burst].show().gotoAndPlay(1);
}

} // namespace zunto
