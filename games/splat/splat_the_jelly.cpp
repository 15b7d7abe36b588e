/*
 * Drops jellies of the content's colour and counts the splats itself, as its rules name no number
 * to win at. start wants a tint row before it arms the wiper and lets anything fall; splatted then
 * reads that row, gives the sounds and the blot, and closes the round at the fifth splat.
 */
#include "games/splat/splat_the_jelly.h"

#include "games/kit/words/splat_kinds.h"
#include "games/splat/contract.h"

namespace zunto {
namespace {

using namespace splat;

constexpr int splatsToWin = 5;
constexpr SplatRules fallingJellies{
    .itemHeight = 0.3,
    .splashes = jellies::splashes,
    .dropInterval = 800ms,
    .bands = sameBands(0.5),
    .fall = 1.0 / 40,
    .entry = {.points = -15},
    .pausesWhileAway = false,
};

} // namespace

SplatTheJelly::SplatTheJelly(Stage& stage) : SplatEngine(stage, jellies::key, ScreenForm::Plain, fallingJellies) {}

void SplatTheJelly::start()
{
    movie[back].hide();
    cornerBackButton();
    sounds.play(packSound(jellies::instruction));
    music.loop(packSound(jellies::music));
    fitCentred(movie[jellies::startPicture], 1).gotoAndStop(1).hide();
    fitCentred(movie[background], 1.01);
    ending.hide(fitCentred(movie[confetti], 1.02));
    movie[jellies::loading].gotoAndStop(1).hide();
    if (!content.row(jellySplatTints))
        return;

    armWiper(WipeSound::EveryTap);
    startFalling(movie.childrenContaining(jellies::ofColour(content.number())));
}

void SplatTheJelly::splatted(const Clip& /*item*/, Point at)
{
    const SplatKind colour = *content.row(jellySplatTints);
    sounds.play(packSound(colour.voice));
    sounds.play(commonSound("other sounds/Splat1"));
    anim(at, colour.tint);
    // Splats 1 to 4 return here, and so would a sixth, so the confetti is started once.
    if (++JellyCount != splatsToWin)
        return;
    stopFalling();
    // The parameter is left unnamed, so `item` here is a name the clips share, not the jelly just
    // splatted.
    for (const Clip& jelly : movie.childrenContaining(item))
        jelly.hide();
    stopDropping();
    ending.confetitycode(
        movie[confetti],
        {.confetti = {.raised = true}, .leaves = ending::Leaves::Rewound, .watch = ending::Watch::FrameScript});
}

} // namespace zunto
