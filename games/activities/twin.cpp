/*
 * Gives the category games their common opening, sounds and ending. The constructor settles the
 * right sound and the praise voice, and `openTwin` sets `mainAct`, which the confetti of the
 * `Content` form is looked up in. The ending comes through `celebrate`, through `confetti`
 * directly, or through `endAfter`, whose waiting end `confetti` cancels.
 */
#include "games/activities/twin.h"

#include "games/kit/contract.h"

namespace zunto {

Twin::Twin(Stage& stage, TwinRules rules) : Game(stage, rules.pack, rules.form), twin(rules)
{
    rightSound = sound(twin.right);
    if (!twin.praise.empty())
        praiseVoice = drawPraise(twin.praise);
}

Location Twin::sound(TwinSound sound) const
{
    return sound.from == TwinSound::From::Pack ? packSound(sound.name) : commonSound(sound.name);
}

Clip Twin::openTwin()
{
    if (!twin.music.name.empty())
        music.loop(sound(twin.music));
    if (!twin.instruction.empty())
        sounds.play(packSound(twin.instruction));
    if (twin.cornerBack)
        cornerBackButton();
    mainAct = movie[twin.content];
    if (twin.contentHeight > 0)
        fitCentred(mainAct, twin.contentHeight);
    if (twin.confetti == TwinConfetti::Content)
        ending.hide(confity());
    return mainAct;
}

bool Twin::takeSoundLabel(const Clip& held)
{
    const std::string_view label = held.label();
    if (!label.contains("PS_"))
        return false;
    // The first three characters are cut off: "PS_animals/cat" gives "CommonSounds/animals/cat",
    // with ".mp3" added if the rules say that labels lack it.
    const std::string path = "CommonSounds/" + std::string{label.substr(3)};
    rightSound = inApp(twin.labelsWithoutExtension ? path + ".mp3" : path);
    return true;
}

void Twin::praise()
{
    if (praiseVoice)
        sounds.play(*praiseVoice);
}

Clip Twin::confity() const
{
    return (twin.confetti == TwinConfetti::Root ? movie : mainAct)[contract::confetti];
}

void Twin::confetti()
{
    pendingEnd.cancel();
    if (twin.confetti == TwinConfetti::Root)
        ending.confetitycode(confity(), {.confetti = {.sized = true, .raised = true}});
    else
        ending.confetitycode(confity(), {.ground = ending::Dimmed{}});
}

void Twin::endAfter(Duration delay)
{
    pendingEnd = scope.after(delay, [this] {
        sounds.stopAll();
        finish();
    });
}

void Twin::celebrate(Duration delay)
{
    // The exchange hands back the old value, so the first call passes and later ones return. The
    // flag is set before the delay, so `won` is already true while the praise is still to come.
    if (std::exchange(hasWon, true))
        return;
    scope.after(delay, [this] {
        praise();
        confetti();
    });
}

} // namespace zunto
