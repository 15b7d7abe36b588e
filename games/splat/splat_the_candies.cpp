/*
 * Sets the rules of a falling round and supplies what is particular to it: which clips fall, how a
 * splat sounds and looks, and the clearing up at the win. The number to win at is handed over in
 * the rules, so nothing is counted here.
 */
#include "games/splat/splat_the_candies.h"

#include "games/kit/words/splat_kinds.h"
#include "games/splat/contract.h"

namespace zunto {
namespace {

using namespace splat;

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
    .splashesToWin = 5,
    .bar = ProgressBar{.name = candies::bar, .step = candies::step, .height = 0.05, .y = 0.1},
};

} // namespace

splatTheCandies::splatTheCandies(Stage& stage) : SplatEngine(stage, candies::key, ScreenForm::Plain, fallingCandies) {}

void splatTheCandies::start()
{
    sounds.play(packSound(candies::instruction));
    music.loop(packSound(candies::music));
    ending.hide(movie[confetti]);
    fitCentred(movie[background], 1.01);
    // Without a row nothing falls, which is why splatted can dereference the same row unchecked.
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
}

/// The candies still in play go.
void splatTheCandies::won()
{
    // The copies are numbered from 1, and ten screen widths to the left takes them out of view
    // without hiding them.
    for (int k = 1; k <= candies::ofEachColour; ++k)
        movie.child(jellies::ofColour(content.number()), k).setX(-10 * W);
    ending.confetitycode(movie[confetti], {.confetti = {.sized = true, .raised = true}});
}

} // namespace zunto
