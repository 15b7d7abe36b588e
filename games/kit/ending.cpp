/*
 * Plays the confetti celebration that closes a game and decides what follows it. `ready` and
 * `readyDimmer` can stage the clips beforehand, leaving notes in `readied` and `readiedDimmer`
 * that `confetitycode` uses up. That method shows the clips, starts `victory` and its sounds, and
 * keeps in `watching` the subscription that leads to `confetEnter`, which cleans up and goes on or
 * finishes the game.
 */
#include "games/kit/ending.h"

#include "games/kit/activities_common.h"
#include "games/kit/contract.h"
#include "games/kit/game.h"

#include <utility>

namespace zunto {
namespace {

constexpr int confettiLayouts = 6;

const ending::Dimmed* dimmedIn(const Confetti& how)
{
    return std::get_if<ending::Dimmed>(&how.ground);
}

} // namespace

void Ending::hide(const Clip& confity) const
{
    confity.gotoAndStop(1).hide();
    if (const Clip dimmer = confity.parent().find(contract::dimmer))
        dimmer.hide();
}

Clip Ending::stage(const Clip& clip, Staging staging) const
{
    if (staging.sized)
        game.fitCentred(clip, 1.01);
    if (staging.raised)
        clip.raise();
    return clip;
}

void Ending::confetitycode(const Clip& confity, Confetti how)
{
    if (const auto* dimmed = dimmedIn(how)) {
        const Clip dimmer = confity.parent()[contract::dimmer];
        // `readyDimmer` leaves the dimmer shown but at alpha 0 and without input, so its saved
        // values must be put back here or it would stay invisible.
        if (readiedDimmer && readiedDimmer->clip == dimmer)
            dimmer.setAlpha(readiedDimmer->alpha).setInput(readiedDimmer->input);
        readiedDimmer.reset();
        stage(dimmer, dimmed->dimmer).show();
    } else if (const auto* asItIs = std::get_if<ending::DimmerAsItIs>(&how.ground))
        stage(confity.parent()[contract::dimmer], asItIs->dimmer);

    // A confetti that `ready` has laid out keeps its layout, which is already on show. The
    // exchange clears the note, so the next celebration draws anew.
    if (how.randomLayout && confity != std::exchange(readied, {}))
        confity.gotoAndStop(game.random.randomRange(1, confettiLayouts));
    const Clip victory = confity["victory"];
    if (how.fromStart)
        victory.gotoAndStop(1);
    stage(confity, how.confetti);
    confity.show();
    victory.show().play();

    // Cues of an earlier celebration are stopped here because only the `Cues` case below replaces
    // the subscription.
    cueing.cancel();
    if (std::holds_alternative<ending::Cheer>(how.noise))
        cheer();
    else if (const auto* cues = std::get_if<ending::Cues>(&how.noise))
        cueing = game.timelines.soundCues(victory, cues->cues);

    // Copied out first, because `how` is moved into the action on the next line.
    const ending::Watch watch = how.watch;
    Action atLast = [this, confity, how = std::move(how)] { confetEnter(confity, how); };
    if (watch == ending::Watch::FrameScript)
        watching = game.scope.atFrame(victory, victory.frameCount(), std::move(atLast));
    else
        watching = game.timelines.atEnd(victory, std::move(atLast));
}

void Ending::ready(const Clip& confity, const Confetti& how)
{
    if (how.randomLayout)
        confity.gotoAndStop(game.random.randomRange(1, confettiLayouts));
    confity["victory"].gotoAndStop(1);
    stage(confity, how.confetti).show();
    readied = confity;
}

void Ending::readyDimmer(const Clip& confity, const Confetti& how)
{
    const auto* dimmed = dimmedIn(how);
    const Clip dimmer = dimmed ? confity.parent().find(contract::dimmer) : Clip{};
    // A second call must not save again: it would record alpha 0 and `Input::None` as the values
    // to restore.
    if (!dimmer || readiedDimmer)
        return;
    readiedDimmer = Unseen{dimmer, dimmer.alpha(), dimmer.input()};
    stage(dimmer, dimmed->dimmer).setAlpha(0).setInput(Input::None).show();
}

// Both parameters are copies, so they do not depend on the action held behind `watching`, which is
// cancelled first.
void Ending::confetEnter(Clip confity, Confetti how)
{
    watching.cancel();
    cueing.cancel();
    const Clip victory = confity["victory"].stop();
    if (how.leaves != ending::Leaves::AsItStands)
        victory.gotoAndStop(1);
    if (how.leaves == ending::Leaves::Hidden)
        confity.hide();
    if (std::holds_alternative<ending::SilenceAndEnd>(how.after))
        game.sounds.stopAll();
    // A `GoOn` without an action does nothing at all here, not even finish the game; the other
    // alternatives all finish it.
    if (const auto* goOn = std::get_if<ending::GoOn>(&how.after); goOn && goOn->then)
        goOn->then();
    else if (!goOn)
        game.finish();
}

void Ending::cheer()
{
    game.sounds.play(commonSound("other sounds/BalloonBurst2"));
    game.sounds.play(commonSound("emotions/Cheerkids1"));
}

void Ending::endScreen(const Clip& movie)
{
    ActivitiesCommon{game.scope}.playFinalAnimation(movie, [this] { game.finish(); });
}

} // namespace zunto
