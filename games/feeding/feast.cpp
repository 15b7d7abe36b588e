#include "games/feeding/feast.h"

namespace zunto {

Clip clipAt(Clip clip, std::span<const char* const> path)
{
    for (const char* name : path)
        clip = clip[name];
    return clip;
}

TextField fieldAt(const Clip& clip, std::span<const char* const> path)
{
    return clipAt(clip, path.first(path.size() - 1)).field(path.back());
}

void Feast::start()
{
    if (rules.cornerBack)
        cornerBackButton();
    if (rules.measuredOn == 0) {
        scene = fitCentred(movie[rules.scene], 1.01);
    } else {
        scene = movie[rules.scene].gotoAndStop(rules.measuredOn);
        placing(scalingheight(scene, 1.1), W / 2, H / 2);
        scene.gotoAndStop(rules.measuredOn + 1);
    }
    if (rules.interlude)
        scene[rules.interlude].hide();
    if (rules.confetti)
        ending.hide(confetti());
    music.loop(packSound(rules.music));
    if (!setUp())
        return;
    sounds.play(packSound(rules.instruction));
    deal();
}

void Feast::offer(const Clip& food, DragRules drag)
{
    drag.onPickUp = [this](const Clip& held) { pickedUp(held); };
    drag.judge = [this](const Clip& held) { return dropped(held); };
    dragging.offer(food, std::move(drag));
}

void Feast::offerTap(const Clip& food)
{
    scope.onTap(food, [this, food] { tapped(food); });
}

Clip Feast::confetti() const
{
    const Clip inScene = scene.find(rules.confetti);
    return inScene ? inScene : movie[rules.confetti];
}

void Feast::interlude(Action next)
{
    if (rules.interlude)
        timelines.playAndHide(scene[rules.interlude], std::move(next));
    else
        next();
}

void Feast::celebrate()
{
    if (rules.confetti)
        ending.confetitycode(confetti(), rules.celebration);
    else
        finish();
}

void Feast::roundWon()
{
    if (++won < rules.rounds)
        interlude([this] { deal(); });
    else
        celebrate();
}

} // namespace zunto
