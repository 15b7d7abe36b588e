#include "games/balloons/rising_balloons.h"

#include "games/kit/draws.h"
#include "runtime/ports/system.h"

namespace zunto {

void RisingBalloons::pool(const Clip& balloon, double height)
{
    freePool.insert(freePool.begin(), scalingheight(balloon, height).hide());
}

std::vector<Clip> RisingBalloons::balloonsOfContent() const
{
    return movie.childrenContaining("bub" + std::to_string(contentNumber));
}

void RisingBalloons::setLanes()
{
    rNo = drawOtherThan(random, 0, 2, rNo);
    if (freePool.empty())
        return;
    const Clip balloon = usedPool.emplace_back(takeAny(random, freePool));
    const double laneCentre = W / 6 + *rNo * W / 3;
    launch(balloon.show());
    placing(balloon, laneCentre + random.between(-W / 12, W / 12), 1.01 * (H + balloon.height()));
    scope.onTap(balloon, [this, balloon] {
        scope.offTap(balloon);
        popBub(balloon);
    });
}

void RisingBalloons::recall(const Clip& balloon)
{
    std::erase(usedPool, balloon);
    freePool.push_back(balloon.hide());
}

void FloatingBalloons::startRising()
{
    cornerBackButton();
    fitCentred(movie["bg"], 1);
    walk = scope.eachFrame([this] { checkBub(); });
    startSpawning();
    if (!stage.info().armProcessor)
        return;
    scope.on(events::deactivate, [this] { spawnTimer.cancel(); });
    scope.on(events::activate, [this] {
        if (walk.active())
            startSpawning();
    });
}

void FloatingBalloons::startSpawning()
{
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
    for (const Clip& balloon : std::vector{usedPool}) {
        balloon.moveBy({0, -0.013 * H});
        const Clip animation = balloon[balloon.label()];
        if (balloon.y() < -1.5 * balloon.height()) {
            animation.gotoAndStop(1);
            recall(balloon);
        } else if (balloon.label() == "blast" && animation.atLastFrame()) {
            animation.gotoAndStop(1);
            balloon.hide(); // It rises on unseen, and is free only at the top.
        }
    }
}

} // namespace zunto
