/*
 * Lets a held tool wear targets away or step them on until all are done. openRub finds the clips
 * and listens for a press; onDown then opens the drag and move listeners, onMove works on whatever
 * lies under lather, and onUp closes them again and sends the tool home. The held flag ties these
 * together, and each move ends in checkGameOver, which shuts everything down and calls rubbed().
 * The derived games differ mainly in their RubRules and in which clips they pass.
 */
#include "games/activities/rub.h"

#include "games/activities/contract.h"
#include "games/kit/hint.h"

#include <algorithm>

namespace zunto {

namespace rub = activities::rub;

template <class Frame>
void RubEngine<Frame>::openRub(const Clip& picture, const Clip& holder, const Clip& movesOn, int count,
                               std::optional<Location> rubSound)
{
    bg = picture;
    targets = holder;
    heard = movesOn;
    numOfObjs = count;
    sndBrush = std::move(rubSound);
    _source = bg[rub::tool].gotoAndStop(1);
    lather = _source[rub::area].setInput(Input::None).hide();
    // Read while the tool is at rest, since onUp returns it to this point.
    home = _source.position();
    this->scope.onPress(_source, [this] { onDown(); });
    if (const Clip finished = bg.find(rub::finished))
        finished.hide();
    if (!rules.falls)
        return;
    for (int j = 1; j <= numOfObjs; ++j)
        if (const Clip fall = targets.find(rub::fall, j))
            fall.gotoAndStop(1);
    // Checked on every frame and not in onMove, because a fall plays on after the tool has left it
    // or been let go.
    falling = this->scope.eachFrame([this] {
        for (int j = 1; j <= numOfObjs; ++j)
            if (const Clip fall = targets.find(rub::fall, j); fall && fall.atLastFrame())
                fall.hide();
    });
}

template <class Frame>
void RubEngine<Frame>::showFinal() const
{
    if (const Clip finished = bg.find(rub::finished))
        finished.show();
}

template <class Frame>
void RubEngine<Frame>::onDown()
{
    // A second finger while the tool is held changes nothing.
    if (std::exchange(held, true))
        return;
    Hint::dismiss(bg, rub::hint);
    if (rules.look == ToolLook::Plays)
        _source.play();
    else
        _source.gotoAndStop(2);
    lather.show();
    // A drop and a move off the picture both lead to onUp, which may thus be called twice for one
    // hold; the held flag lets the first call through alone.
    drag = this->scope.drag(_source, {.onDrop = [this] { onUp(); }});
    moves = this->scope.onMove(heard, [this] { onMove(); });
    if (rules.leavingEnds)
        leaving = this->scope.on(bg, Pointer::Leave, [this] { onUp(); });
}

template <class Frame>
void RubEngine<Frame>::onMove()
{
    // Started by moves and not by the press, so a tool held still makes no new sound, and steady
    // rubbing restarts it whenever it runs out.
    if (sndBrush && !brushing.playing())
        brushing.play(*sndBrush);
    // Cues come before the stepping below, so a label is read on the frame where the target stood
    // when the move arrived.
    if (rules.cues)
        sayCues();
    for (int j = 1; j <= numOfObjs; ++j) {
        if (const Clip target = targets.find(rub::target, j); target && lather.overlaps(target)) {
            // At 0.02 a move, an opaque target takes about 50 moves to go; at CleanPig's 0.009,
            // 112. Stepping stops at the last frame, which done() looks for.
            if (rules.fade > 0)
                target.setAlpha(target.alpha() - rules.fade);
            else if (!target.atLastFrame())
                target.gotoAndStop(target.frame() + 1);
        }
        if (const Clip fall = targets.find(rub::fall, j); rules.falls && fall && lather.overlaps(fall))
            fall.play();
    }
    checkGameOver();
}

template <class Frame>
void RubEngine<Frame>::sayCues()
{
    std::erase_if(cueing, [](const auto& cue) { return !cue.second.playing(); });
    for (const Clip& target : targets.childrenContaining(rub::target)) {
        const std::string_view label = target.label();
        if (!label.contains("PS_"))
            continue;
        // A target that still speaks is not started over it, so that its cue cannot pile up.
        if (std::ranges::any_of(cueing, [&](const auto& cue) { return cue.first == target; }))
            continue;
        // The first three characters are cut off: PS_bell asks the pack for bell.
        cueing.emplace_back(target, this->sounds.play(this->packSound(label.substr(3))));
    }
}

template <class Frame>
void RubEngine<Frame>::onUp()
{
    if (!std::exchange(held, false))
        return;
    brushing.stop();
    if (!cueing.empty())
        cueing.back().second.stop();
    drag.cancel();
    moves.cancel();
    leaving.cancel();
    _source.moveTo(home);
    // Plays halts the tool's animation where it is, and HeldStays leaves it on frame 2.
    if (rules.look == ToolLook::Held)
        _source.gotoAndStop(1);
    else
        _source.stop();
    lather.hide();
}

template <class Frame>
bool RubEngine<Frame>::done() const
{
    if (rules.fade == 0) {
        for (int j = 1; j <= numOfObjs; ++j)
            if (!targets.child(rub::target, j).atLastFrame())
                return false;
        // A count of 0 passes the loop untested, and must not end the game at the first move.
        return numOfObjs > 0;
    }
    // When fading, numbers without a target are skipped: with a count of 6 and targets 1 to 4,
    // those four decide. At least one must exist, or the first move would end the game.
    bool anyTarget = false;
    for (int j = 1; j <= numOfObjs; ++j) {
        if (const Clip target = targets.find(rub::target, j)) {
            if (target.alpha() > 0)
                return false;
            anyTarget = true;
        }
    }
    return anyTarget;
}

template <class Frame>
void RubEngine<Frame>::checkGameOver()
{
    if (!done())
        return;
    // Nothing of the tool goes on: not the drag, nor its listeners.
    held = false;
    drag.cancel();
    moves.cancel();
    leaving.cancel();
    falling.cancel();
    this->scope.offPress(_source);
    _source.hide();
    rubbed();
}

template class RubEngine<Activity>;
template class RubEngine<Twin>;

BrushThrough::BrushThrough(Stage& stage, std::string word)
    : RubEngine({}, stage, std::move(word), ScreenForm::FullScreen)
{
}

void BrushThrough::start()
{
    loopSound();
    const Clip bg = movie[rub::picture];
    setGame(bg, 1.02, 1.02);
    std::optional<Location> rubSound;
    if (!soundArr.empty())
        rubSound = packSound(soundArr[0]);
    // The targets lie one level down, in the content clip, while moves are heard on the whole
    // picture.
    openRub(bg, bg[activities::content], bg, totalObjs, rubSound);
}

void BrushThrough::rubbed()
{
    showFinal();
    // The word is not cut short by the end screen.
    complete({.silenceAgain = false});
}

DragToPlay::DragToPlay(Stage& stage, std::string word)
    : RubEngine({.fade = 0, .falls = false, .leavingEnds = false, .look = ToolLook::Held, .cues = true}, stage,
                std::move(word))
{
}

void DragToPlay::start()
{
    loopSound();
    const Clip bg = movie[rub::picture];
    setGame(bg, 1.02, 1.02);
    // openRub does not reset targets, and with fade 0 one already on its last frame would count as
    // done.
    for (int j = 1; j <= totalObjs; ++j)
        bg.child(rub::target, j).gotoAndStop(1);
    // Moves are heard on the whole movie, and leavingEnds is off, so the tool stays held beyond
    // the picture's edge.
    openRub(bg, bg, movie, totalObjs, std::nullopt);
}

void DragToPlay::rubbed()
{
    complete({.silenceAgain = false});
}

CleanPig::CleanPig(Stage& stage)
    : RubEngine({.fade = 0.009, .look = ToolLook::HeldStays}, stage,
                TwinRules{.pack = rub::pig::key,
                          .instruction = rub::pig::instruction,
                          .music = TwinSound::ofPack(rub::pig::music),
                          .praise = rub::pig::praise,
                          .contentHeight = 1.0,
                          .confetti = TwinConfetti::Content,
                          .cornerBack = true})
{
}

void CleanPig::start()
{
    const Clip mainAct = openTwin();
    openRub(mainAct, mainAct, mainAct, rub::pig::spots, commonSound(rub::pig::rubSound));
}

void CleanPig::rubbed()
{
    // The music and the scrub play on, the back button stays, and the confetti goes on from where it stands.
    showFinal();
    praise();
    ending.confetitycode(mainAct[contract::confetti], {.fromStart = false, .leaves = ending::Leaves::AsItStands});
}

} // namespace zunto
