/*
 * Takes one monster at a time through popping up, waiting, eating and retreating, with callbacks
 * leading from step to step. popUp comes first, because it sets the monster that the later steps
 * act on. While a food is held, the hungry clip stands still under staring eyes and an open mouth,
 * and the pupils are turned on every frame. A drop ends the stare before it is judged: a miss sets
 * the hungry clip going again, a hit hides the food and runs the action.
 */
#include "games/feeding/monster_rig.h"

#include "games/feeding/contract.h"
#include "games/kit/bearing.h"
#include "games/kit/sounds.h"

namespace zunto {

void MonsterRig::reset(const Clip& monster)
{
    for (const char* part :
         {feeding::eating, feeding::hungry, feeding::popping, feeding::retreat, feeding::staticEyes, feeding::mouth})
        monster[part].gotoAndStop(1).hide();
    for (int k = 1; k <= feeding::eyes; ++k) {
        // A monster may have fewer eyes than the loop counts, so a missing one is skipped.
        if (const Clip pupil = monster.find(feeding::eye, k))
            pupil.hide();
    }
}

void MonsterRig::popUp(const Clip& monster, Action then)
{
    curMcMonster = monster.show();
    timelines.playAndHide(curMcMonster[feeding::popping], std::move(then));
}

void MonsterRig::beHungry() const
{
    curMcMonster[feeding::hungry].show().gotoAndPlay(1);
}

void MonsterRig::awaitFood(const Clip& food, Watching watching, Action then)
{
    // Kept for the later pick-up and drop, which both consult it.
    watched = watching;
    beHungry();
    dragging.offer(food, {.onPickUp = [this](const Clip& held) { onDownFeed(held); },
                          .judge = [this, then = std::move(then)](const Clip& held) { return onUpFeed(held, then); },
                          .raised = false});
}

void MonsterRig::onDownFeed(const Clip& food)
{
    if (watched.turns)
        food.gotoAndStop(2);
    showStare(true);
    curMcMonster[feeding::hungry].gotoAndStop(1);
    stare = scope.eachFrame([this] { rotateEyes(); });
    slurping = timelines.soundCues(curMcMonster[feeding::mouth].gotoAndPlay(1),
                                   {{feeding::firstCue, commonSound("eating/Slurp16")}});
}

void MonsterRig::rotateEyes() const
{
    // The pointer is converted to the monster's space, because lookAt compares it with the
    // positions of the monster's children.
    lookAt(curMcMonster, scope.stage().pointerIn(curMcMonster));
}

void MonsterRig::lookAt(const Clip& monster, Point finger)
{
    for (const Clip& eye : monster.childrenContaining(feeding::eye)) {
        if (eye.index() > 0)
            eye.setRotation(bearing(eye.position(), finger) - 90); // Pupils are drawn looking down.
    }
}

Drop MonsterRig::onUpFeed(const Clip& food, const Action& fed)
{
    // Ended on a miss as well as a hit, since the next pick-up starts both anew.
    stare.cancel();
    slurping.cancel();
    showStare(false);
    curMcMonster[feeding::mouth].gotoAndStop(1);

    if (!food.overlaps(curMcMonster[feeding::mouthArea])) {
        if (watched.turns)
            food.gotoAndStop(1);
        curMcMonster[feeding::hungry].gotoAndPlay(1);
        return Drop::Returned;
    }
    // Sent home while it vanishes, so that it is back in its place if it is shown again.
    food.moveTo(dragging.home()).hide();
    curMcMonster[feeding::hungry].hide();
    fed();
    return Drop::Taken;
}

/// The eyes and the open mouth that are laid over the waiting monster while the food is held.
void MonsterRig::showStare(bool shown) const
{
    curMcMonster[feeding::staticEyes].setVisible(shown);
    curMcMonster[feeding::mouth].setVisible(shown);
    for (int k = 1; k <= watched.pupils; ++k) {
        if (const Clip eye = curMcMonster.find(feeding::eye, k))
            eye.setVisible(shown);
    }
}

void MonsterRig::eat(int foodFrame, std::string_view juice, std::vector<Cue> cues, Action then, int splashes)
{
    const Clip eating = curMcMonster[feeding::eating];
    // All are hidden before the chosen one is shown, as that one may be among them.
    for (int k = 1; k <= splashes; ++k)
        eating.child(feeding::splash, k).hide();
    // Without a splash, `foodFrame` is not used either.
    if (!juice.empty()) {
        eating[feeding::eatenFood].gotoAndStop(foodFrame);
        eating[juice].show().gotoAndPlay(1);
    }
    timelines.playAndHide(eating, std::move(cues), std::move(then));
}

void MonsterRig::retreat(std::vector<Cue> cues, Action then)
{
    timelines.playAndHide(curMcMonster[feeding::retreat], std::move(cues), std::move(then));
}

} // namespace zunto
