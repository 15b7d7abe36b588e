#include "games/splat/splat_engine.h"

#include "games/splat/contract.h"

namespace zunto {
namespace {

constexpr double splashHeight = 0.3;
constexpr double fadePerSplash = 0.02;

LaneRules fourLanes(const SplatRules& rules, double W)
{
    return {.heading = Heading::Down,
            .centres = {W / 5, 2 * W / 5, 3 * W / 5, 4 * W / 5},
            .bands = {rules.bands.begin(), rules.bands.end()},
            .speed = rules.fall,
            .entry = {.flyers = -1},
            .exit = Reach{.roots = 1.5},
            .park = Reach{.roots = -2}};
}

} // namespace

SplatEngine::SplatEngine(Stage& stage, std::string_view pack, ScreenForm form, const SplatRules& rules)
    : Game(stage, pack, form), rules(rules), lanes(scope, random, {W, H}, fourLanes(rules, W))
{
}

void SplatEngine::startFalling(const std::vector<Clip>& items)
{
    for (const Clip& item : items)
        lanes.add(scalingheight(item, rules.itemHeight).gotoAndStop(1));

    for (const Clip& splash : movie.childrenContaining(splat::splash))
        splash.hide();
    for (int k = 1; k <= rules.splashes; ++k)
        animaArray.push_back(scalingheight(movie.child(splat::splash, k), splashHeight).setX(2 * W).gotoAndStop(1));

    setLanes();
    lanes.fly([this](const Clip& item) { raiseToSecond(item); });
    pauseWhileAway([this] { tmr.cancel(); }, [this] { armDrop(); });
}

/// Drops one item, if one is free, into another lane than the last.
void SplatEngine::setLanes()
{
    if (const Clip item = lanes.send())
        scope.onPress(item, [this](const PointerEvent& press) { spalStart(press); });
    armDrop();
}

void SplatEngine::armDrop()
{
    tmr = scope.after(rules.dropInterval, [this] { setLanes(); });
}

void SplatEngine::spalStart(const PointerEvent& press)
{
    lanes.recall(press.listener);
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
