#include "games/splat/splat_the_candies.h"

#include "games/kit/words/splat_kinds.h"
#include "games/splat/contract.h"

namespace zunto {
namespace {

using namespace splat;

constexpr int splashesToWin = 5;
constexpr SplatRules fallingCandies{
    .itemHeight = 0.15,
    .splashes = candies::splashes,
    .dropInterval = 800ms,
    .bands = sameBands(0.5),
    .fall = 1.0 / 40,
    .entry = {.points = -15},
    .splashHeight = 0.1,
    .fadePerSplash = 0.5,
    .pausesWhileAway = false,
};

} // namespace

splatTheCandies::splatTheCandies(Stage& stage) : SplatEngine(stage, candies::key, ScreenForm::Plain, fallingCandies) {}

void splatTheCandies::start()
{
    sounds.play(packSound(candies::instruction));
    music.loop(packSound(candies::music));
    ending.hide(movie[confetti]);
    fitCentred(movie[background], 1.01);
    // The bar lies above everything, the candies just below it.
    bar = movie[candies::bar].gotoAndStop(1).raise();
    placing(scalingheight(bar, 0.05), W / 2, 0.1 * H);
    if (!content.row(candySplatColours))
        return;
    startFalling(movie.childrenContaining(jellies::ofColour(content.number())));
}

void splatTheCandies::splatted(const Clip& /*item*/, Point at)
{
    const SplatKind colour = *content.row(candySplatColours);
    sounds.play(commonSound("other sounds/Splat1"));
    sounds.play(packSound(colour.voice));
    anim(at, colour.tint);
    stepTheBar();
}

void splatTheCandies::moved(const Clip& /*item*/)
{
    bar.raise();
}

/// A step is shorter than a splash, so it ends while the splash that started it still plays.
void splatTheCandies::stepTheBar()
{
    if (incrementor >= splashesToWin || bar.playing() || bar.frame() == bar.frameCount())
        return;
    const int from = bar.frame();
    bar.play();
    checkFrames = scope.eachFrame([this, from] {
        if (bar.frame() == from || bar.label() != candies::step)
            return;
        bar.stop();
        checkFrames.cancel();
    });
}

/// The count is of splashes that have finished, not of taps; those that finish after the fifth only fade the blots.
void splatTheCandies::splashEnded()
{
    if (++incrementor != splashesToWin)
        return;
    stopDropping();
    checkFrames.cancel();
    bar.gotoAndStop(bar.frameCount());
    freeze();
    for (int k = 1; k <= candies::ofEachColour; ++k)
        movie.child(jellies::ofColour(content.number()), k).setX(-10 * W);
    ending.confetitycode(movie[confetti], {.confetti = {.sized = true, .raised = true}});
}

} // namespace zunto
