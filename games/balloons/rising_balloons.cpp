#include "games/balloons/rising_balloons.h"

namespace zunto {
namespace {

constexpr double speed = 0.013; ///< Of H, on each frame.

} // namespace

std::vector<Clip> RisingBalloons::balloonsOfContent() const
{
    return movie.childrenContaining("bub" + std::to_string(content.number()));
}

void RisingBalloons::setLanes()
{
    rNo = drawOtherThan(random, 0, 2, rNo);
    const Clip balloon = pool.sendAny(random);
    if (!balloon)
        return;
    const double laneCentre = W / 6 + *rNo * W / 3;
    launch(balloon);
    placing(balloon, laneCentre + random.between(-W / 12, W / 12), 1.01 * (H + balloon.height()));
    scope.onTap(balloon, [this, balloon] {
        scope.offTap(balloon);
        popBub(balloon);
    });
}

void FloatingBalloons::startRising()
{
    cornerBackButton();
    fitCentred(movie["bg"], 1);
    walk = scope.eachFrame([this] { checkBub(); });
    startSpawning();
    pauseWhileAway([this] { spawnTimer.cancel(); }, [this] { startSpawning(); });
}

void FloatingBalloons::startSpawning()
{
    if (walk.active())
        spawnTimer = scope.every(1000ms, [this] { setLanes(); });
}

void FloatingBalloons::stopRising()
{
    spawnTimer.cancel();
    walk.cancel();
}

void FloatingBalloons::launch(const Clip& balloon)
{
    balloon.gotoAndStop("bub")["bub"].gotoAndPlay(1);
}

void FloatingBalloons::burst(const Clip& balloon) const
{
    balloon.gotoAndStop("blast")["blast"].show().gotoAndPlay(1);
}

void FloatingBalloons::checkBub()
{
    for (const Clip& balloon : pool.inPlay()) {
        balloon.moveBy({0, -speed * H});
        const Clip animation = balloon[balloon.label()];
        if (balloon.y() < -1.5 * balloon.height()) {
            animation.gotoAndStop(1);
            pool.recall(balloon);
        } else if (balloon.label() == "blast" && animation.atLastFrame()) {
            animation.gotoAndStop(1);
            balloon.hide(); // It rises on unseen, and is free only at the top.
        }
    }
}

} // namespace zunto
