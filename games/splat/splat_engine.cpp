#include "games/splat/splat_engine.h"

#include "games/kit/draws.h"
#include "runtime/ports/system.h"

namespace zunto {
namespace {

constexpr double splashHeight = 0.3;
constexpr double fadePerSplash = 0.02;

} // namespace

void SplatEngine::startFalling(std::vector<Clip> items)
{
    freePool = std::move(items);
    for (const Clip& item : freePool)
        scalingheight(item, rules.itemHeight).gotoAndStop(1).hide();

    for (const Clip& splash : movie.childrenContaining("anima"))
        splash.hide();
    for (int k = 1; k <= rules.splashes; ++k)
        animaArray.push_back(scalingheight(movie.child("anima", k), splashHeight).setX(2 * W).gotoAndStop(1));

    setLanes();
    falling = scope.eachFrame([this] { t(); });
}

void SplatEngine::pauseWhenAway()
{
    if (!stage.info().armProcessor)
        return;
    scope.on(events::deactivate, [this] {
        tmr.cancel();
        returning = scope.on(events::activate, [this] { armDrop(); });
    });
}

/// Drops one item, if one is free, into another lane than the last.
void SplatEngine::setLanes()
{
    const int lane = drawOtherThan(random, 0, 3, rNo);
    rNo = lane;
    if (!freePool.empty()) {
        const Clip item = usedPool.emplace_back(takeAny(random, freePool));
        const Band band = rules.bands[lane];
        const double x = (lane + 1) * W / 5 + random.between(-band.left, band.right) * item.width();
        placing(item, x, -item.height()).show();
        scope.onPress(item, [this](const PointerEvent& press) { spalStart(press); });
    }
    armDrop();
}

void SplatEngine::armDrop()
{
    tmr = scope.after(rules.dropInterval, [this] { setLanes(); });
}

/// One frame of the fall.
void SplatEngine::t()
{
    const double screenHeight = stage.root().height();
    for (const Clip& item : std::vector{usedPool}) {
        raiseToSecond(item);
        if (item.y() >= 1.5 * screenHeight)
            leavePlay(item.setY(-2 * screenHeight));
        else
            item.moveBy({0, rules.fall * H});
    }
}

void SplatEngine::spalStart(const PointerEvent& press)
{
    leavePlay(press.listener);
    splatted(press.listener, press.position);
}

void SplatEngine::anim(Point at, Colour tint)
{
    const Clip splash = animaArray.front();
    animaArray.pop_front();
    animaArray.push_back(splash);
    raiseToSecond(splash.moveTo(at).setColour(tint).setAlpha(1));
    timelines.playOnce(splash, [this] { degrade(); });
}

/// Every blot fades a little with each splash that finishes.
void SplatEngine::degrade()
{
    for (const Clip& splash : animaArray)
        splash.setAlpha(splash.alpha() - fadePerSplash);
}

void SplatEngine::leavePlay(const Clip& item)
{
    freePool.push_back(item.hide());
    std::erase(usedPool, item);
}

/// Above everything but the movie's topmost child.
void SplatEngine::raiseToSecond(const Clip& clip) const
{
    movie.addAt(clip, movie.childCount() - 2);
}

} // namespace zunto
