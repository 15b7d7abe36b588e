#include "games/feeding/monster_rig.h"

#include "games/kit/bearing.h"
#include "games/kit/sounds.h"

namespace zunto {

void MonsterRig::reset(const Clip& monster)
{
    for (const auto* part :
         {"eatingAnimation", "hungryAnimation", "poppingAnimation", "retreatAnimation", "staticEyes", "mouth"})
        monster[part].gotoAndStop(1).hide();
    for (const auto* pupil : {"eye1", "eye2"}) {
        if (const Clip eye = monster.find(pupil))
            eye.hide();
    }
}

void MonsterRig::popUp(const Clip& monster, Action then)
{
    curMcMonster = monster.show();
    timelines.playAndHide(curMcMonster["poppingAnimation"], std::move(then));
}

void MonsterRig::awaitFood(const Clip& food, int pupils, Action then)
{
    eyesThatFollow = pupils;
    curMcMonster["hungryAnimation"].show().gotoAndPlay(1);
    dragging.offer(food, {.onPickUp = [this](const Clip& held) { onDownFeed(held); },
                          .judge = [this, then = std::move(then)](const Clip& held) { return onUpFeed(held, then); },
                          .raised = false});
}

void MonsterRig::onDownFeed(const Clip& food)
{
    food.gotoAndStop(2);
    showStare(true);
    curMcMonster["hungryAnimation"].gotoAndStop(1);
    stare = scope.eachFrame([this] { rotateEyes(); });
    slurping = timelines.soundCues(curMcMonster["mouth"].gotoAndPlay(1), {{"Sound", commonSound("eating/Slurp16")}});
}

void MonsterRig::rotateEyes() const
{
    const Point finger = scope.stage().pointerIn(curMcMonster);
    for (const Clip& eye : curMcMonster.childrenContaining("eye")) {
        if (eye.index() > 0)
            eye.setRotation(bearing(eye.position(), finger) - 90); // Pupils are drawn looking down.
    }
}

Drop MonsterRig::onUpFeed(const Clip& food, const Action& fed)
{
    stare.cancel();
    slurping.cancel();
    showStare(false);
    curMcMonster["mouth"].gotoAndStop(1);

    if (!food.overlaps(curMcMonster["hitArea"])) {
        food.gotoAndStop(1);
        curMcMonster["hungryAnimation"].gotoAndPlay(1);
        return Drop::Returned;
    }
    food.moveTo(dragging.home()).hide();
    curMcMonster["hungryAnimation"].hide();
    fed();
    return Drop::Taken;
}

/// The eyes and the open mouth that are laid over the waiting monster while the food is held.
void MonsterRig::showStare(bool shown) const
{
    curMcMonster["staticEyes"].setVisible(shown);
    curMcMonster["mouth"].setVisible(shown);
    for (int k = 1; k <= eyesThatFollow; ++k) {
        if (const Clip eye = curMcMonster.find("eye", k))
            eye.setVisible(shown);
    }
}

void MonsterRig::eat(int foodFrame, std::string_view juice, std::vector<Cue> cues, Action then)
{
    const Clip eating = curMcMonster["eatingAnimation"];
    eating["eatingfruit"].gotoAndStop(foodFrame);
    eating[juice].show().gotoAndPlay(1);
    timelines.playAndHide(eating, std::move(cues), std::move(then));
}

void MonsterRig::retreat(std::vector<Cue> cues, Action then)
{
    timelines.playAndHide(curMcMonster["retreatAnimation"], std::move(cues), std::move(then));
}

} // namespace zunto
