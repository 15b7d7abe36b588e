/*
 * Runs a tapping game in which pictures react to taps and enough right ones end it. openMoving
 * finds the clips and registers the taps; onTap counts a right picture and starts its reaction;
 * pass, run once a frame, watches the reactions, reopens the gate and detects the end. The two
 * halves meet in done, lastTapped and gateOpen, so a change to one must respect what the other
 * reads. Taps raise the count, but finished() is called from pass alone. The derived games supply
 * the clips, the sounds and the ending.
 */
#include "games/activities/moving_objects.h"

#include "games/activities/contract.h"
#include "games/kit/activities_common.h"

#include <algorithm>

namespace zunto {

namespace moving = activities::moving;

template <class Frame>
void ReactionEngine<Frame>::openMoving(const Clip& within, int count, std::optional<Location> tap,
                                       std::optional<Location> decoy, bool passFromStart)
{
    holder = within;
    numOfObjs = count;
    tapSound = std::move(tap);
    decoySound = std::move(decoy);
    producer = holder.find(moving::producer);
    if (selfPlaying) {
        hint = holder.find(moving::hint);
    } else {
        for (int i = 1; i <= numOfObjs; ++i) {
            const Clip mover = holder[moving::innerOf(i)].play();
            mover[moving::reactionOf(i)].gotoAndStop(1);
        }
        if (const Clip mover = holder.find(moving::innerOf(1)))
            hint = mover[moving::reactionOf(1)].find(moving::hint);
    }
    // Moving pictures take no tap when none is asked for; pictures that play themselves still play then.
    if (numOfObjs >= 1 || selfPlaying) {
        // Moving pictures with a producer are looked up by number, and decoys are then added by
        // their exact name. In the other cases one search by part of a name supplies all the
        // takers.
        if (!producer || selfPlaying) {
            takers = holder.childrenContaining(moving::picture);
        } else {
            for (int i = 1; i <= numOfObjs; ++i)
                takers.push_back(holder.child(moving::picture, i));
            for (const Clip& child : holder.childrenContaining(moving::decoy))
                if (child.name() == moving::decoy)
                    takers.push_back(child);
        }
        for (const Clip& child : takers) {
            if (selfPlaying)
                child.gotoAndStop(1);
            this->scope.onTap(child, [this, child] { onTap(child); });
        }
    }
    target = holder.find(moving::target);
    if (target)
        target.gotoAndStop(1);
    if (const Clip finale = holder.find(moving::finished))
        finale.gotoAndStop(1).hide();
    if (passFromStart)
        passing = this->scope.eachFrame([this] { pass(); });
}

template <class Frame>
Clip ReactionEngine<Frame>::reactionOf(const Clip& child) const
{
    if (selfPlaying)
        return child;
    const std::string& name = child.name();
    // The part before the first underscore leads to the reaction: obj3_INNER gives obj3 followed
    // by moving::reaction. A name without an underscore, such as objwrong, gives moving::reaction
    // alone.
    const std::size_t cut = name.find('_');
    return child[cut == std::string::npos ? std::string{moving::reaction} : name.substr(0, cut) + moving::reaction];
}

template <class Frame>
bool ReactionEngine<Frame>::isDecoy(const Clip& child) const
{
    // A name such as objwrong2 is a decoy where pictures play themselves, but counts as right
    // among moving ones.
    return selfPlaying ? child.name().contains(moving::decoy) : child.name() == moving::decoy;
}

template <class Frame>
void ReactionEngine<Frame>::onTap(const Clip& child)
{
    // The exchange tests the gate and shuts it in one step, so a second tap before it reopens is
    // dropped. Without a producer the gate is not consulted at all.
    if (producer && !std::exchange(gateOpen, false))
        return;
    if (hint)
        hint.hide();
    const bool decoy = isDecoy(child);
    if (!decoy || !selfPlaying) {
        child.stop();
        reactionOf(child).play();
    }
    // Decoys are recorded too: among moving pictures, one tapped after the last right picture
    // makes pass wait for the decoy's reaction before ending.
    lastTapped = child;
    if (decoy) {
        if (decoySound)
            this->sounds.play(*decoySound);
        tapped(child, true);
        // Opened here because the pass may not be running yet: a decoy can be tapped before the
        // first right picture.
        gateOpen = true;
        return;
    }
    ++done;
    if (tapSound)
        this->sounds.play(*tapSound);
    tapped(child, false);
    if (producer)
        producer.hide();
    // A picture that kept its tap could raise done twice, and the equality tests against numOfObjs
    // rely on right pictures counting once.
    this->scope.offTap(child);
    // The count never passes the number asked for: a right picture that is left takes no tap after the last, and
    // where pictures play themselves, nothing does, so that no later tap can hold the end up.
    if (done == numOfObjs)
        for (const Clip& other : takers)
            if (selfPlaying || !isDecoy(other))
                this->scope.offTap(other);
    if (!passing.active())
        passing = this->scope.eachFrame([this] { pass(); });
}

template <class Frame>
void ReactionEngine<Frame>::reacted()
{
    gateOpen = true;
    // producerOff is set in pass before any reaction is ended there, so the producer does not
    // return after the last right moving picture.
    if (producer && !producerOff)
        producer.play().show();
    if (target)
        target.play();
}

// The end is judged before endReactions, which takes a self-playing picture off its last frame;
// judged afterwards, the test on lastTapped would fail.
template <class Frame>
void ReactionEngine<Frame>::pass()
{
    beforePass();
    bool ending = false;
    if (done == numOfObjs && numOfObjs >= 1) {
        this->buttons().hideBack();
        producerOff = !selfPlaying;
        if (lastTapped && reactionOf(lastTapped).atLastFrame()) {
            reactionOf(lastTapped).stop();
            if (const Clip finale = holder.find(moving::finished))
                finale.show().gotoAndPlay(1);
            ending = true;
        }
    }
    // Moving pictures end here; pictures that play themselves come back from their last frames first.
    if (ending && !selfPlaying) {
        passing.cancel();
        return finished();
    }
    endReactions();
    // With a producer, the tapped picture's own reaction opens the gate too, or it would stay shut.
    if (producer && lastTapped && !gateOpen && reactionOf(lastTapped).atLastFrame())
        reacted();
    if (target && target.atLastFrame())
        target.gotoAndStop(1);
    afterPass();
    if (!ending)
        return;
    passing.cancel();
    finished();
}

template <class Frame>
void ReactionEngine<Frame>::endReactions()
{
    if (!selfPlaying) {
        for (int j = 1; j <= numOfObjs; ++j)
            if (const Clip reaction = holder[moving::innerOf(j)][moving::reactionOf(j)]; reaction.atLastFrame()) {
                reaction.stop();
                reacted();
            }
        return;
    }
    for (const Clip& picture : takers) {
        if (!picture.atLastFrame())
            continue;
        // One frame back, say from 20 to 19 of 20, makes atLastFrame false again, so reacted()
        // runs once for each playing.
        picture.gotoAndStop(picture.frameCount() - 1);
        reacted();
        if (producer)
            picture.hide();
    }
}

// The member bodies live in this source file, so another Frame needs its own instantiation here to
// link.
template class ReactionEngine<Activity>;
template class ReactionEngine<Twin>;

void TapMovingObjects::start()
{
    std::optional<Location> tap;
    if (!soundArr.empty())
        tap = packSound(soundArr[0]);
    loopSound();
    const Clip content = movie[activities::content];
    setGame(content, 1.02, 1.02);
    // The decoy's sound is entry 3, read only from a list of at least four.
    openMoving(content, totalObjs, tap, inApp(soundArr.size() > 3 ? soundArr[3] : std::string{}), false);
}

void TapMovingObjects::finished()
{
    complete();
}

TapMovingObjectsAct::TapMovingObjectsAct(Stage& stage)
    : ReactionEngine(false, stage,
                     TwinRules{.pack = moving::birds::pack,
                               .instruction = moving::birds::instruction,
                               .right = TwinSound::common("Sfx/SfxWindChime10"),
                               .voice = TwinSound::common("zz_Games/penguin_Voxa"),
                               .form = ScreenForm::Plain})
{
}

void TapMovingObjectsAct::start()
{
    // The content number is how many right taps to make; without one there is nothing to play.
    if (content.number() < 1)
        return;
    const Clip act = openTwin();
    startPt = act[moving::birds::marker];
    // The pass runs from the start because beforePass has to move startPt before any tap; startPt
    // is therefore set first.
    openMoving(act, content.number(), sound(twin.right), sound(twin.wrong), true);
}

void TapMovingObjectsAct::beforePass()
{
    startPt.setX(holder[moving::innerOf(1)].x());
}

void TapMovingObjectsAct::tapped(const Clip& /*picture*/, bool decoy)
{
    if (!decoy)
        sounds.play(sound(twin.voice));
}

void TapMovingObjectsAct::finished()
{
    buttons().hideBack();
    // Silence comes before the praise, which it would otherwise cut off.
    sounds.stopAll();
    praise();
    scope.after(1500ms, [this] {
        ending.confetitycode(movie[contract::confetti],
                             {.confetti = {.sized = true, .raised = true}, .after = ending::SilenceAndEnd{}});
    });
}

} // namespace zunto
