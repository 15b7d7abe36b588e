#include "games/tracing/letters/letter_tracing.h"

#include "games/kit/draws.h"
#include "games/kit/names.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace zunto {
namespace {

constexpr int ABC_startAt = 7;
constexpr double starsScale = 0.32933;
/// Clips that are played once end this many frames before their last.
constexpr int spareFrames = 20;

constexpr std::string_view wrongSound = "xtra/Wrong3";

} // namespace

LetterTracing::LetterTracing(Stage& stage, std::string_view pack, std::span<const LetterLook> charMaskSelectedArr,
                             int firstBackground)
    : Tracing(stage, pack), look(charMaskSelectedArr[random.randomRange(0, int(charMaskSelectedArr.size()) - 1)]),
      act_bg_startAt(firstBackground)
{
}

void LetterTracing::start()
{
    fitCentred(movie["NormalBGContainer"], 1.01);
    if (!content.letter())
        return;

    // It lies over the host's own, so that an unfinished letter ends through the end event.
    ownBackButton = placing(scalingheight(addOwnBackButton([this] { finish(); }), 0.12), 20, 17);
    startGame();
}

void LetterTracing::startGame()
{
    movie.gotoAndStop(ABC_startAt - 1 + content.number());
    if (const Clip hand = movie.find("hand_exp"))
        hand.remove();
    letter = fitCentred(movie["letter"], 1.01);
    overlappedLetter = isOverlapped();
    strokes = strokesOf(letter);
    stars = letter["starsBehindChar"].setScale(starsScale);
    creature = letter["iObject"].gotoAndStop(look.creature);
    creature["foodHitArea"].setAlpha(0);
    if (!overlappedLetter)
        letter["bg"].gotoAndStop(look.fill);
    movie["NormalBGContainer"].gotoAndStop(select_bg());

    hideParts();
    showStroke(false);
    sayLetter();
    listen();
}

void LetterTracing::hideParts()
{
    letter["drawncurve"].hide();
    letter["successAnim"].hide().moveTo({}).gotoAndStop(1);
    letter["alphaForScaling"].setAlpha(0);
    for (const Clip& part : letter.children()) {
        const std::string& name = part.name();
        if (name.contains("cs") || name.contains("path"))
            part.setAlpha(0);
        else if (name.contains("anim"))
            part.gotoAndStop(1).hide();
        else if (name.contains("line"))
            part.hide();
        else if (name.contains("maskingBG"))
            part.gotoAndStop(look.fill).hide();
        else if (name.contains("arrowAnim") || name.contains("isHidden"))
            part.gotoAndStop(1).hide().setInput(Input::None);
    }
    for (const Clip& food : letter.childrenContaining("destinationObject")) {
        const Clip plate = letter.child("foodBG", numberOf(food)).gotoAndStop(1).hide();
        plate["alpha_sqr"].setAlpha(0);
        food.gotoAndStop(2).hide().setScale(1).setInput(Input::None).moveTo(plate.position());
        food["frame1"].setAlpha(0);
    }
}

void LetterTracing::listen()
{
    scope.onRelease(stage.root(), [this] { down = false; });
    scope.onPress(creature, [this] { down = true; });
    scope.on(creature, Pointer::Enter, [this] { down = true; });
    scope.onPress(stage.root(), [this] { mousedownStage(); });
    scope.eachFrame([this] { loop(); });
    scope.every(200ms, [this] { playTracingSound(); });
}

int LetterTracing::select_bg()
{
    std::vector<int> frames(std::max(0, movie["NormalBGContainer"].frameCount() - act_bg_startAt + 1));
    std::iota(frames.begin(), frames.end(), act_bg_startAt);
    const auto drawn = drawWhere(
        random, frames, [this](int frame) { return frame != _bg && std::ranges::count(look.NegateBG, frame) == 0; });
    return drawn ? _bg = *drawn : 1;
}

void LetterTracing::showStroke(bool afterZoomOut)
{
    for (const char* part : {"foodBG", "destinationObject", "anim", "line"})
        ofStroke(part).show();
    if (onSegnum > 1)
        for (const char* part : {"anim", "line"})
            letter.child(part, onSegnum - 1).hide();
    (overlappedLetter ? ofStroke("maskingBG").show() : letter["bg"]).setMask(ofStroke("anim"));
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
    if (!down || isEating)
        return;
    if (!fingerOnStroke()) {
        down = false;
        showArrows();
        return;
    }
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
    if (spanFinished() && !onLastSpan()) {
        ++onSubsegnum;
        last_t = 0;
    }
    last_t = stroke().nearestStep(onSubsegnum, last_t, stage.pointerIn(letter));
    const double onPercent = double(last_t) / LetterStroke::gridSteps;

    const Clip reveal = ofStroke("anim");
    const double framesToASpan = double(reveal.frameCount()) / stroke().spans();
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
    const Clip food = ofStroke("destinationObject");
    const Clip reveal = ofStroke("anim");
    reveal.gotoAndStop(reveal.frameCount());
    moveCreature(food.position());
    playonce_expression1.cancel();
    setMood(eating);
    playonce(ofStroke("foodBG").gotoAndPlay(1));
    eat(food);
    sounds.play(commonSound("Sfx/SfxWindChime8"));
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
    letter.child("destinationObject", eaten).hide();
    if (!strokesRemain())
        return succeed();
    if (stroke().start().hitsBox(letter.child("foodBG", eaten).toRoot()))
        return showStroke(false);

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
    const Clip vanishing = creature["actual_iObject"]["zoomOut"];
    timelines.atFrame(vanishing, 8, [this] { sounds.play(commonSound("y_activities/whackdown")); });
    timelines.atEnd(vanishing, [shrink, then = std::move(then)] {
        shrink.kill();
        then();
    });
}

Subscription LetterTracing::playonce(const Clip& clip, Action then)
{
    return timelines.atFrame(clip, clip.frameCount() - spareFrames, [clip, then = std::move(then)] {
        clip.gotoAndStop(1).hide();
        if (then)
            then();
    });
}

void LetterTracing::mousedownStage()
{
    if (isEating || ownBackButton.hitsBox(stage.pointer()))
        return;
    if (creature.hitsBox(stage.pointer())) {
        playonce_expression1.cancel();
        setMood(idle);
        return;
    }
    showArrows();
    if (const Clip animation = creature["actual_iObject"]; animation.frame() != puzzled) {
        setMood(puzzled);
        playonce_expression1 = timelines.atEnd(animation["expression1"], [this] { setMood(idle); });
        sounds.play(commonSound(wrongSound));
    }
}

void LetterTracing::playTracingSound()
{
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
    const Clip success = letter["successAnim"].show().gotoAndPlay(1);
    const Clip page = success["NormalBGContainer"].gotoAndStop(select_bg());
    success["zoomingLetter"].gotoAndStop(movie.atLastFrame() ? 1 : content.number() + 1);
    const Clip character = success["charInSuccessAnim"];
    character.gotoAndStop(random.randomRange(1, character.frameCount()));

    timelines.atFrame(success, 111, [page] {
        const Clip animation = page["selectedNormalBG"]["animation"];
        animation.gotoAndPlay(animation.frameCount() - 28);
    });
    scope.eachFrame([this, success] {
        if (!success.label().empty())
            sounds.play(inApp(success.label()));
    });
    playonce(success, [this] {
        _gameOver = true;
        finish();
    });
}

} // namespace zunto
