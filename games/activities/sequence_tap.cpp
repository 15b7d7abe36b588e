/*
 * Runs a chain of taps in which the counter `t` links the steps. `start` opens picture 1 alone,
 * and `onTap` raises `t`, plays the tapped picture and puts its predecessor away. `onEnter` then
 * looks on each frame for the end of that play, and opens picture `t + 1` or ends the activity.
 */
#include "games/activities/sequence_tap.h"

#include "games/activities/contract.h"
#include "games/kit/activities_common.h"

namespace zunto {

namespace sequence = activities::sequence;

void SequenceTap::start()
{
    loopSound();
    content = movie[activities::content];
    // Drawn to be fitted by its width alone, a little wider than the screen.
    scalingwidth(content, content.height() < H ? 1.15 : 1.17);
    placing(content, (W - content.width()) / 2, H - content.height());
    for (int i = 1; i <= content.childCount(); ++i)
        if (const Clip picture = content.find(sequence::picture, i))
            picture.gotoAndStop(1);
    scope.onTap(content.child(sequence::picture, 1), [this] { onTap(); });
    ActivitiesCommon::hide(movie);
}

void SequenceTap::onTap()
{
    ++t;
    if (!soundArr.empty())
        sounds.play(packSound(soundArr[0]));
    content[sequence::hint].hide();
    if (t == 1)
        content[sequence::starter].gotoAndStop(1).hide();
    else
        content.child(sequence::picture, t - 1).hide();
    curMc = content.child(sequence::picture, t).gotoAndPlay(1);
    // A second tap during the play would raise `t` again and skip a picture.
    scope.offTap(curMc);
    watching = scope.eachFrame([this] { onEnter(); });
}

void SequenceTap::onEnter()
{
    if (t == totalObjs)
        buttons().hideBack();
    if (!curMc.atLastFrame())
        return;
    curMc.stop();
    watching.cancel();
    if (t < totalObjs) {
        scope.onTap(content.child(sequence::picture, t + 1), [this] { onTap(); });
        return;
    }
    // Differs only when `totalObjs` is below 1: picture 1 still takes a tap, which makes `t` 1,
    // and its play ends nothing.
    if (t != totalObjs)
        return;
    if (const Clip other = content.find(sequence::other))
        other.hide();
    complete();
}

} // namespace zunto
