/*
 * Runs the confetti that ends a game. `confetitycode` stages and shows the clips, then plays the
 * child `victory` once, with `confetEnter` as the action that follows. That rewinds and hides the
 * confetti, and either runs the caller's action or finishes the game.
 */
#include "games/kit/game.h"

namespace zunto {
namespace {

constexpr int confettiLayouts = 6;

} // namespace

void GameDriver::hideConfetti(const Clip& confity) const
{
    confity.gotoAndStop(1).hide();
    if (const Clip dimmer = confity.parent().find("blackScreen"))
        dimmer.hide();
}

void GameDriver::confetitycode(const Clip& confity, Celebration options)
{
    const auto arrange = [this](const Clip& clip, Staging staging) {
        if (staging.sized)
            fitCentred(clip, 1.01);
        if (staging.raised)
            clip.raise();
    };

    // The dimmer is staged before the confetti, so when both are raised the confetti ends up on
    // top. It is looked up only when an option concerns it.
    if (options.dimmed || options.dimmer.sized || options.dimmer.raised) {
        const Clip dimmer = confity.parent()["blackScreen"];
        arrange(dimmer, options.dimmer);
        if (options.dimmed)
            dimmer.show();
    }

    if (options.randomLayout)
        confity.gotoAndStop(random.randomRange(1, confettiLayouts));
    const Clip victory = confity["victory"].gotoAndStop(1);
    arrange(confity, options.confetti);
    confity.show();
    if (options.cheer)
        cheer();
    timelines.playOnce(victory, [this, confity, options = std::move(options)] { confetEnter(confity, options); });
}

void GameDriver::cheer()
{
    sounds.play(commonSound("other sounds/BalloonBurst2"));
    sounds.play(commonSound("emotions/Cheerkids1"));
}

void GameDriver::confetEnter(const Clip& confity, const Celebration& options)
{
    confity["victory"].gotoAndStop(1);
    confity.hide();
    if (options.silence)
        sounds.stopAll();
    if (options.then)
        options.then();
    else
        finish();
}

} // namespace zunto
