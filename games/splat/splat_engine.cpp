#include "games/splat/splat_engine.h"

namespace zunto {
namespace {

constexpr double splashHeight = 0.3;
constexpr double fadePerSplash = 0.02;

} // namespace

void SplatEngine::startFalling(const std::vector<Clip>& items)
{
    for (const Clip& item : items)
        pool.add(scalingheight(item, rules.itemHeight).gotoAndStop(1));

    for (const Clip& splash : movie.childrenContaining("anima"))
        splash.hide();
    for (int k = 1; k <= rules.splashes; ++k)
        animaArray.push_back(scalingheight(movie.child("anima", k), splashHeight).setX(2 * W).gotoAndStop(1));

    setLanes();
    falling = scope.eachFrame([this] { t(); });
    pauseWhileAway([this] { tmr.cancel(); }, [this] { armDrop(); });
}

/// Drops one item, if one is free, into another lane than the last.
void SplatEngine::setLanes()
{
    const int lane = drawOtherThan(random, 0, 3, rNo);
    rNo = lane;
    if (const Clip item = pool.sendAny(random)) {
        const Band band = rules.bands[lane];
        const double x = (lane + 1) * W / 5 + random.between(-band.left, band.right) * item.width();
        placing(item, x, -item.height());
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
    for (const Clip& item : pool.inPlay()) {
        raiseToSecond(item);
        if (item.y() >= 1.5 * screenHeight)
            pool.recall(item.setY(-2 * screenHeight));
        else
            item.moveBy({0, rules.fall * H});
    }
}

void SplatEngine::spalStart(const PointerEvent& press)
{
    pool.recall(press.listener);
    splatted(press.listener, press.position);
}

void SplatEngine::anim(Point at, std::optional<Colour> tint)
{
    const Clip splash = animaArray.front();
    animaArray.pop_front();
    animaArray.push_back(splash);
    if (tint)
        splash.setColour(*tint);
    raiseToSecond(splash.moveTo(at).setAlpha(1));
    timelines.playOnce(splash, [this] { degrade(); });
}

/// Every blot fades a little with each splash that finishes.
void SplatEngine::degrade()
{
    for (const Clip& splash : animaArray)
        splash.setAlpha(splash.alpha() - fadePerSplash);
}

/// Above everything but the movie's topmost child.
void SplatEngine::raiseToSecond(const Clip& clip) const
{
    movie.addAt(clip, movie.childCount() - 2);
}

} // namespace zunto
