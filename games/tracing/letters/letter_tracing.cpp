/*
 * Runs the tracing of one letter. On each frame `loop` checks that the finger still holds the
 * creature on the stroke, `trace` moves it on and uncovers the fill, and the subclass's
 * `testStrokeEnd` decides when to call `reachFood` or `flowOn`. Progress is held in `onSegnum`,
 * `onSubsegnum` and `last_t`: the stroke, the span on it and the step on that span. `closeStroke`
 * moves all three on together. After the last food the success clip plays, and its end finishes
 * the game.
 */
#include "games/tracing/letters/letter_tracing.h"

#include "games/kit/draws.h"
#include "games/kit/names.h"
#include "games/tracing/contract.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace zunto {
namespace {

constexpr double starsScale = 0.32933;
/// Clips that are played once end this many frames before their last.
constexpr int spareFrames = 20;

constexpr std::string_view wrongSound = "xtra/Wrong3";

} // namespace

// `look` refers into the array, which must therefore outlive this object. It must also have at
// least one row, since the draw runs from 0 to size - 1.
LetterTracing::LetterTracing(Stage& stage, const tracing::letters::Set& set,
                             std::span<const LetterLook> charMaskSelectedArr)
    : Tracing(stage, set.pack), look(charMaskSelectedArr[random.randomRange(0, int(charMaskSelectedArr.size()) - 1)]),
      act_bg_startAt(set.firstBackground)
{
}

void LetterTracing::start()
{
    fitCentred(movie[tracing::letters::backgrounds], 1.01);
    if (!content.letter())
        return;

    // It lies over the host's own, so that an unfinished letter ends through the end event.
    ownBackButton = placing(scalingheight(addOwnBackButton([this] { finish(); }), 0.12), 20, 17);
    startGame();
}

void LetterTracing::startGame()
{
    // Content number 1 lands on `firstFrame` itself.
    movie.gotoAndStop(tracing::letters::firstFrame - 1 + content.number());
    if (const Clip hand = movie.find(tracing::hintHand))
        hand.remove();
    letter = fitCentred(movie[tracing::letters::page], 1.01);
    overlappedLetter = isOverlapped();
    strokes = strokesOf(letter);
    stars = letter[tracing::letters::stars].setScale(starsScale);
    creature = letter[tracing::letters::creature].gotoAndStop(look.creature);
    creature[tracing::letters::creatureBite].setAlpha(0);
    // An overlapped letter gets its pattern from the masking pictures, one to a stroke, which
    // `hideParts` sets to the same fill.
    if (!overlappedLetter)
        letter[tracing::letters::fill].gotoAndStop(look.fill);
    movie[tracing::letters::backgrounds].gotoAndStop(select_bg());

    hideParts();
    showStroke(false);
    sayLetter();
    listen();
}

void LetterTracing::hideParts()
{
    letter[tracing::letters::drawnCurve].hide();
    letter[tracing::letters::success].hide().moveTo({}).gotoAndStop(1);
    letter[tracing::letters::scaling].setAlpha(0);
    for (const Clip& part : letter.children()) {
        const std::string& name = part.name();
        if (name.contains(tracing::letters::controlMark) || name.contains(tracing::letters::path))
            part.setAlpha(0);
        else if (name.contains(tracing::letters::reveal))
            part.gotoAndStop(1).hide();
        else if (name.contains(tracing::letters::guide))
            part.hide();
        else if (name.contains(tracing::letters::masking))
            part.gotoAndStop(look.fill).hide();
        else if (name.contains(tracing::letters::arrow) || name.contains(tracing::letters::hiddenMark))
            part.gotoAndStop(1).hide().setInput(Input::None);
    }
    for (const Clip& food : letter.childrenContaining(tracing::letters::food)) {
        const Clip plate = letter.child(tracing::letters::plate, numberOf(food)).gotoAndStop(1).hide();
        plate[tracing::letters::plateSpot].setAlpha(0);
        food.gotoAndStop(2).hide().setScale(1).setInput(Input::None).moveTo(plate.position());
        food[tracing::letters::foodSpot].setAlpha(0);
    }
}

void LetterTracing::listen()
{
    scope.onRelease(stage.root(), [this] { down = false; });
    scope.onPress(creature, [this] { down = true; });
    // A finger that slides onto the creature takes hold of it without a new press.
    scope.on(creature, Pointer::Enter, [this] { down = true; });
    scope.onPress(stage.root(), [this] { mousedownStage(); });
    scope.eachFrame([this] { loop(); });
    scope.every(200ms, [this] { playTracingSound(); });
}

int LetterTracing::select_bg()
{
    // With 11 frames and a start at 2 there are 11 - 2 + 1 = 10 candidates, frames 2 to 11. A
    // start past the end gives an empty list, not a negative size.
    std::vector<int> frames(std::max(0, movie[tracing::letters::backgrounds].frameCount() - act_bg_startAt + 1));
    std::iota(frames.begin(), frames.end(), act_bg_startAt);
    // Leaves out the background chosen last and those that clash with the look. If none remains,
    // frame 1 is shown and `_bg` keeps its value.
    const auto drawn = drawWhere(
        random, frames, [this](int frame) { return frame != _bg && std::ranges::count(look.NegateBG, frame) == 0; });
    return drawn ? _bg = *drawn : 1;
}

void LetterTracing::showStroke(bool afterZoomOut)
{
    for (const char* part :
         {tracing::letters::plate, tracing::letters::food, tracing::letters::reveal, tracing::letters::guide})
        ofStroke(part).show();
    if (onSegnum > 1)
        for (const char* part : {tracing::letters::reveal, tracing::letters::guide})
            letter.child(part, onSegnum - 1).hide();
    (overlappedLetter ? ofStroke(tracing::letters::masking).show() : letter[tracing::letters::fill])
        .setMask(ofStroke(tracing::letters::reveal));
    setMood(idle);
    moveCreature(stroke().start().position());
    isEating = false;
    strokeBegan(afterZoomOut);
}

void LetterTracing::moveCreature(Point to) const
{
    creature.moveTo(to);
    stars.moveTo(to);
}

void LetterTracing::loop()
{
    // `isEating` also guards `stroke()`: after the last food `onSegnum` is one past the strokes,
    // and the flag then stays set.
    if (!down || isEating)
        return;
    if (!fingerOnStroke()) {
        down = false;
        showArrows();
        return;
    }
    // A finger nearest to an earlier span has slipped back. It may go on only while
    // `holdsCreature` agrees, and without the tracing sound.
    playTracingSoundFlag = stroke().nearestSpan(stage.pointerIn(letter)) >= onSubsegnum;
    if (!playTracingSoundFlag && !holdsCreature(stage.pointer())) {
        down = false;
        sounds.play(commonSound(wrongSound));
        showArrows();
        return;
    }
    trace();
    testStrokeEnd();
}

/// Moves the creature towards the finger: never backwards, and onto at most one new span.
void LetterTracing::trace()
{
    // Steps stop at 99, so that is where a span counts as finished. The last span has no
    // successor, and the creature waits there until the stroke is ended.
    if (spanFinished() && !onLastSpan()) {
        ++onSubsegnum;
        last_t = 0;
    }
    // Searching from `last_t` onwards is what keeps the creature from going back.
    last_t = stroke().nearestStep(onSubsegnum, last_t, stage.pointerIn(letter));
    const double onPercent = double(last_t) / LetterStroke::gridSteps;

    const Clip reveal = ofStroke(tracing::letters::reveal);
    const double framesToASpan = double(reveal.frameCount()) / stroke().spans();
    // A reveal of 90 frames over 3 spans has 30 to a span, so halfway along span 2 is frame 1.5 *
    // 30 = 45. The maximum keeps fill that is already uncovered.
    reveal.gotoAndStop(std::max(reveal.frame(), int(std::ceil((onSubsegnum - 1 + onPercent) * framesToASpan))));
    moveCreature(stroke().interpolatedPosition2(onSubsegnum, onPercent));
}

void LetterTracing::closeStroke()
{
    ++onSegnum;
    onSubsegnum = 1;
    last_t = 0;
}

void LetterTracing::flowOn()
{
    closeStroke();
    showStroke(false);
}

void LetterTracing::reachFood()
{
    const Clip food = ofStroke(tracing::letters::food);
    const Clip reveal = ofStroke(tracing::letters::reveal);
    // The stroke can end before its last step, so the rest of its fill is uncovered at once.
    reveal.gotoAndStop(reveal.frameCount());
    moveCreature(food.position());
    // A pending return from the puzzled mood would otherwise break into the eating with the idle
    // one.
    playonce_expression1.cancel();
    setMood(eating);
    playonce(ofStroke(tracing::letters::plate).gotoAndPlay(1));
    eat(food);
    sounds.play(commonSound("Sfx/SfxWindChime8"));
    // Everything that uses `ofStroke` for this stroke must come before this. Afterwards the eaten
    // food has the number `onSegnum - 1`.
    closeStroke();
    isEating = true;

    if (strokesRemain()) {
        scope.after(1250ms, [this] { onFinishEating(); });
    } else {
        scope.after(1000ms, [this] { sayLetter(); });
        scope.after(2000ms, [this] { afterLastFood(); });
    }
}

void LetterTracing::onFinishEating()
{
    const int eaten = onSegnum - 1;
    letter.child(tracing::letters::food, eaten).hide();
    if (!strokesRemain())
        return succeed();
    // When the next stroke starts on the plate just emptied, the creature is already there and
    // need not vanish and reappear.
    if (stroke().start().hitsBox(letter.child(tracing::letters::plate, eaten).toRoot()))
        return showStroke(false);

    // Cleared here and again in the callback, because a press or a slide onto the creature can set
    // it while the creature is vanishing.
    down = false;
    zoomOut([this] {
        stars.setScale(starsScale);
        showStroke(true);
        down = false;
    });
}

void LetterTracing::zoomOut(Action then)
{
    setMood(zoomingOut);
    const Tween shrink = scope.tween(stars, 250ms, {.to = {.scale = 0}});
    const Clip vanishing = creature[tracing::letters::creatureMoods][tracing::letters::vanishing];
    timelines.atFrame(vanishing, 8, [this] { sounds.play(commonSound("y_activities/whackdown")); });
    timelines.atEnd(vanishing, [shrink, then = std::move(then)] {
        // Stopped before the action, which sets the stars back to their size; a tween still
        // running would shrink them again.
        shrink.kill();
        then();
    });
}

Subscription LetterTracing::playonce(const Clip& clip, Action then)
{
    // A clip of 60 frames is hidden at frame 40. Cancelling the subscription drops the hiding and
    // the rewinding too, so whoever cancels has to do both.
    return timelines.atFrame(clip, clip.frameCount() - spareFrames, [clip, then = std::move(then)] {
        clip.gotoAndStop(1).hide();
        if (then)
            then();
    });
}

void LetterTracing::mousedownStage()
{
    // The root hears presses on the back button as well, and those must not count as a miss.
    if (isEating || ownBackButton.hitsBox(stage.pointer()))
        return;
    if (creature.hitsBox(stage.pointer())) {
        playonce_expression1.cancel();
        setMood(idle);
        return;
    }
    showArrows();
    // Further misses while the creature is puzzled restart neither its animation nor the sound,
    // though `showArrows` is called for each.
    if (const Clip animation = creature[tracing::letters::creatureMoods]; animation.frame() != puzzled) {
        setMood(puzzled);
        playonce_expression1 = timelines.atEnd(animation[tracing::letters::sorry], [this] { setMood(idle); });
        sounds.play(commonSound(wrongSound));
    }
}

void LetterTracing::playTracingSound()
{
    // Comparing with the step at the last tick ties the sound to progress: a finger that rests on
    // the stroke is silent.
    const bool moved = std::exchange(stepAtLastTick, last_t) != last_t;
    if (moved && playTracingSoundFlag && down && !isEating)
        sounds.play(commonSound("Sfx/Sfxmouthclick"));
}

void LetterTracing::sayLetter()
{
    const bool zed = content.number() == ContentKey::zed;
    sounds.play(commonVoice(zed ? "ZED_voxa" : std::string(1, content.letter().value_or('A')) + " Kesti"));
}

void LetterTracing::succeed()
{
    const Clip success = letter[tracing::letters::success].show().gotoAndPlay(1);
    // A fresh draw, which leaves out the background that the letter was traced on.
    const Clip page = success[tracing::letters::successPage].gotoAndStop(select_bg());
    // Content number 3 gives trophy frame 4; on the movie's last frame it goes round to 1.
    success[tracing::letters::trophy].gotoAndStop(movie.atLastFrame() ? 1 : content.number() + 1);
    const Clip character = success[tracing::letters::character];
    character.gotoAndStop(random.randomRange(1, character.frameCount()));

    timelines.atFrame(success, 111, [page] {
        const Clip animation = page[tracing::letters::chosenPage][tracing::letters::pageAnimation];
        animation.gotoAndPlay(animation.frameCount() - 28);
    });
    // The success timeline names its own sounds: a label met on a frame is played as a sound.
    scope.eachFrame([this, success] {
        if (!success.label().empty())
            sounds.play(inApp(success.label()));
    });
    playonce(success, [this] {
        // The back button also ends in `finish`, but without this flag.
        _gameOver = true;
        finish();
    });
}

} // namespace zunto
