/*
 * Drives numbered pictures through turns, with two games built on it that supply the scene and the
 * look of a hit. When popping, `nextPop` plays a random picture, and either its last frame or a
 * tap ends the turn and leads to the next pop. In order, a tap starts the play, and its last frame
 * opens the next number. Both ways share `up`, `hits` and `watching`, and `endTurn` must clear the
 * turn before another begins.
 */
#include "games/activities/tap_in_turn.h"

#include "games/activities/contract.h"
#include "games/kit/activities_common.h"
#include "games/kit/hint.h"

namespace zunto {

namespace whack = activities::whack;
namespace sequence = activities::sequence;

void TapInTurn::openTurns(const Clip& holder)
{
    content = holder;
    for (int number = 1; number <= totalObjs; ++number) {
        picture(number).gotoAndStop(1);
        if (rules.popping) {
            takeTaps(number);
            left.push_back(number);
        }
    }
    if (rules.popping)
        return nextPop();
    takeTaps(1);
}

Clip TapInTurn::picture(int number) const
{
    return content.child(rules.picture, number);
}

void TapInTurn::takeTaps(int number)
{
    scope.onTap(picture(number), [this, number] { tapped(number); });
}

// Shuffling and taking the front is the random choice; `left` keeps its members until `tapped`
// erases the one that was hit.
void TapInTurn::nextPop()
{
    // With no picture asked for, none pops.
    if (left.empty())
        return;
    // Each that is left can come, the one that popped last too.
    random.ShuffleArray(left);
    const Clip arrow = content[whack::hint];
    // The arrow is set off from the picture by a third of its own size: one of 90 by 60 lands 30
    // and 20 further on.
    arrow.moveTo(picture(left.front()).position() + Point{arrow.width(), arrow.height()} / 3);
    playTurn(left.front());
}

void TapInTurn::tapped(int number)
{
    // The games name their arrows alike.
    Hint::dismiss(content, whack::hint);
    // When popping, a tap counts only on the picture that is up, and an empty `up` equals no
    // number. In order, it counts only while nothing plays.
    if (rules.popping ? up != number : up.has_value())
        return;
    // Comes before `hit`, which may hide the picture, and before `nextPop`, which fills `up` and
    // `watching` anew.
    if (rules.popping)
        endTurn();
    scope.offTap(picture(number));
    if (soundArr.size() > rules.sound)
        sounds.play(packSound(soundArr[rules.sound]));
    ++hits;
    std::erase(left, number);
    hit(number);
    if (!rules.popping)
        return playTurn(number);
    if (hits < totalObjs)
        return nextPop();
    finished();
}

void TapInTurn::playTurn(int number)
{
    up = number;
    const Clip playing = picture(number).gotoAndPlay(1);
    watching = scope.eachFrame([this, number, playing] {
        if (hits == totalObjs)
            buttons().hideBack();
        if (!playing.atLastFrame())
            return;
        // Ending the turn after `nextPop` instead would cancel the watch that the new turn has
        // just set. `up` is empty from here on, so the steps below go by the captured `number`.
        endTurn();
        if (rules.popping)
            return nextPop();
        if (number < totalObjs)
            return takeTaps(number + 1);
        // With no picture asked for, the first one's play ends nothing.
        if (number == totalObjs)
            finished();
    });
}

void TapInTurn::endTurn()
{
    if (rules.popping)
        picture(*up).gotoAndStop(1);
    else
        picture(*up).stop();
    up.reset();
    watching.cancel();
}

WhackAMole::WhackAMole(Stage& stage, std::string word)
    : TapInTurn({.picture = whack::mole, .sound = 1, .popping = true}, stage, std::move(word))
{
}

void WhackAMole::start()
{
    loopSound(bgWords, 1500ms);
    const Clip holder = movie[activities::content];
    setGame(holder, 1.01, 1.01);
    // Put away before `openTurns`, which pops the first mole at once.
    for (int number = 1; number <= totalObjs; ++number)
        holder.child(whack::whacked, number).hide();
    openTurns(holder);
}

void WhackAMole::hit(int number)
{
    picture(number).hide();
    const Clip look = content.child(whack::whacked, number).show();
    look.gotoAndPlay(random.randomRange(1, look.frameCount()));
}

void WhackAMole::finished()
{
    // The whack is heard out; only the music stops.
    complete({.silence = false, .musicOnly = true, .word = 800ms, .endScreen = 2900ms});
}

SequenceTap::SequenceTap(Stage& stage, std::string word)
    : TapInTurn({.picture = sequence::picture}, stage, std::move(word))
{
}

void SequenceTap::start()
{
    loopSound();
    const Clip holder = movie[activities::content];
    // Drawn to be fitted by its width alone, a little wider than the screen.
    scalingwidth(holder, holder.height() < H ? 1.15 : 1.17);
    placing(holder, (W - holder.width()) / 2, H - holder.height());
    // Pictures beyond those asked for rest too, and stay.
    for (int i = totalObjs + 1; i <= holder.childCount(); ++i)
        if (const Clip extra = holder.find(sequence::picture, i))
            extra.gotoAndStop(1);
    openTurns(holder);
    ActivitiesCommon::hide(movie);
}

void SequenceTap::hit(int number)
{
    // Picture 1 has none before it, so the starter goes in its stead; a hit on picture 3 hides
    // picture 2.
    if (number == 1)
        content[sequence::starter].gotoAndStop(1).hide();
    else
        picture(number - 1).hide();
}

void SequenceTap::finished()
{
    if (const Clip other = content.find(sequence::other))
        other.hide();
    complete();
}

} // namespace zunto
