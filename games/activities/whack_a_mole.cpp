/*
 * Keeps one mole up at a time until enough are whacked. `onTimer` plays a random one of `allMoles`
 * and watches it; if it reaches its last frame untouched, it goes back to rest and another pops.
 * `onWhack` breaks into that loop, takes the mole out of the list, and pops the next or completes
 * the activity.
 */
#include "games/activities/whack_a_mole.h"

#include "games/activities/contract.h"
#include "games/kit/hint.h"

namespace zunto {

namespace whack = activities::whack;

void WhackAMole::start()
{
    loopSound(bgWords, 1500ms);
    content = movie[activities::content];
    setGame(content, 1.01, 1.01);
    for (int number = 1; number <= totalObjs; ++number) {
        scope.onTap(content.child(whack::mole, number).gotoAndStop(1), [this, number] { onWhack(number); });
        content.child(whack::whacked, number).hide();
        allMoles.push_back(number);
    }
    onTimer();
}

void WhackAMole::onTimer()
{
    // With no mole asked for, none pops.
    if (allMoles.empty())
        return;
    random.ShuffleArray(allMoles);
    currObj = allMoles.front();
    const Clip mole = content.child(whack::mole, *currObj);
    const Clip arrow = content[whack::hint];
    arrow.moveTo(mole.position() + Point{arrow.width(), arrow.height()} / 3);
    mole.gotoAndPlay(1);
    popping = scope.eachFrame([this, mole] {
        if (!mole.atLastFrame())
            return;
        mole.gotoAndStop(1);
        currObj.reset();
        // The old watch ends before `onTimer` stores the next one in the same `popping`.
        popping.cancel();
        onTimer();
    });
}

void WhackAMole::onWhack(int number)
{
    Hint::dismiss(content, whack::hint);
    // An empty `currObj` differs from every number, so a tap between pops only dismisses the hint.
    if (currObj != number)
        return;
    if (soundArr.size() > 1)
        sounds.play(packSound(soundArr[1]));
    const Clip mole = content.child(whack::mole, number).gotoAndStop(1).hide();
    const Clip look = content.child(whack::whacked, number).show();
    look.gotoAndPlay(random.randomRange(1, look.frameCount()));
    scope.offTap(mole);
    std::erase(allMoles, number);
    currObj.reset();
    popping.cancel();
    // With `totalObjs` 3, the first two hits pop another mole and the third goes on to the end.
    if (++correct < totalObjs)
        return onTimer();
    // The whack is heard out; only the music stops.
    complete({.silence = false, .musicOnly = true, .word = 800ms, .endScreen = 2900ms});
}

} // namespace zunto
