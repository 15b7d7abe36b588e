/*
 * Plays a round in two halves: the child joins numbered dots into a picture, and then feeds the
 * real vegetable to a monster. Pointer handlers join the dots and judge the drop, while
 * `mcEnterFrame` looks at the clips' frames and moves the round on. The flags `drawn`,
 * `finishedShown`, `leaving`, `sceneChanging`, `falling`, `eaten` and `retreating` carry it from
 * one step to the next, and each step sets the flag that the following one waits for.
 */
#include "games/feeding/we_love_veggies.h"

#include "games/feeding/monster_rig.h"
#include "games/kit/bearing.h"
#include "runtime/files/files.h"

namespace zunto {

using namespace feeding;
using namespace feeding::veggies;
namespace veggie = feeding::veggies;

namespace {

constexpr double lineWidth = 5;
constexpr int lastCounted = 10; ///< Dots after this are joined without a voice.
constexpr double fallStep = 90; ///< Screen pixels a frame.

} // namespace

std::optional<Location> WeLoveVeggies::cueSound(std::string_view label)
{
    // The label comes with a downloaded movie, so it may only name a file among the common sounds.
    if (!label.starts_with(cue) || !isConfinedPath(label.substr(cue.size())))
        return std::nullopt;
    return inApp("CommonSounds/" + std::string{label.substr(cue.size())});
}

void WeLoveVeggies::start()
{
    movie[background].gotoAndStop(1);
    const Clip eaters = scalingwidth(movie[veggie::monsters], 0.48);
    placing(eaters, W / 2, H + eaters.height() / 4);
    for (const Clip& eater : eaters.childrenContaining(monster))
        MonsterRig::reset(eater.hide());
    movie[background].hide();
    movie[loading].gotoAndStop(1).hide();
    const Clip table = scalingwidth(movie[feeding::veggies::table], 1.1).gotoAndStop(1);
    // The table's height on the screen is reckoned from the monsters, so they have to be scaled
    // and placed first.
    placing(table, -table.width(), eaters.y() - table.height());

    std::vector<Clip> pictures;
    for (const Clip& child : movie.children()) {
        if (child.index() >= 1 && child.name().contains(dotPicture))
            pictures.push_back(child.gotoAndStop(1).hide());
    }
    // The number of pictures bounds the search. A number without a vegetable is passed over, so a
    // place in `vegetables` need not equal the content number, and `strtGame` looks its clip up by
    // name.
    for (int n = 0; n < std::ssize(pictures); ++n) {
        if (const Clip real = movie.find(vegetable, n))
            vegetables.push_back(real.gotoAndStop(1));
    }
    music.loop(packSound(feeding::veggies::music));
    sounds.play(packSound(instruction));
    ending.hide(movie[confetti]);
    strtGame();
}

void WeLoveVeggies::strtGame()
{
    movie[feeding::veggies::homeScreen].hide();
    movie[loading].gotoAndStop(1).hide();
    fitCentred(movie[background].show(), 1.2);
    // A negative number finds no clips. The round starts only if both clips exist and the number
    // is below the count of vegetables.
    number = content.number();
    picture = number >= 0 ? movie.find(dotPicture, number) : Clip{};
    realVegetable = number >= 0 ? movie.find(vegetable, number) : Clip{};
    if (picture && realVegetable && number < std::ssize(vegetables))
        playGame();
}

void WeLoveVeggies::playGame()
{
    movie.addAt(picture.show(), movie.childCount() - 1);
    movie[hand].raise();
    done = picture[veggie::finished].gotoAndStop(1).hide();
    og = picture[dots].show();

    const int children = movie[veggie::monsters].childCount();
    chosen = movie[veggie::monsters].child(monster, children >= 4 ? 2 : 0);

    // Counts up until the next number is missing, so a gap in the dots' numbers would end the
    // count there.
    while (ptTotalCounter + 1 < picture.childCount() && og.find(veggie::dot, ptTotalCounter + 1))
        ++ptTotalCounter;
    for (int k = 1; k < ptTotalCounter; ++k)
        segment(k).gotoAndStop(1).hide();
    // Segment k leads from dot k to the next, so with ten dots the segments 1 to 9 are played by
    // joining. The tenth has no joining of its own and stands complete from the start.
    segment(ptTotalCounter).gotoAndStop(segment(ptTotalCounter).frameCount()).show();

    scalingheight(picture, 0.8);
    placing(picture, W / 2 - 0.45 * picture.width(), H / 2 - 0.4 * picture.height());
    line = picture.addAt(stage.makeClip(), 0);
    for (int k = 1; k <= ptTotalCounter; ++k)
        dot(k).setInput(Input::Whole);
    if (number < std::ssize(veggies::vegetables))
        title = commonVoice(titleVoice(number));
    frames = scope.eachFrame([this] { mcEnterFrame(); });
    tweenAnim(dot(2));

    // The hint's ends are taken after the picture is scaled and placed, since that moves the dots
    // on the screen.
    const Point from = dot(1).toRoot();
    const Point to = dot(2).toRoot();
    const Clip hand = scalingheight(movie[veggies::hand], 0.15).setRotation(bearing(from, to));
    hint.glide(hand, from, to, 2s, Ease::QuadInOut);
    // At first only dot 1 answers a press; `joinNextDot` arms each further dot as it is reached,
    // except the last.
    scope.onPress(dot(1), [this] { mcDown(); });
}

void WeLoveVeggies::mcDown()
{
    // No line ever reaches dot 1, so its number is spoken at the press instead.
    if (ptCounter == 1)
        sounds.sayNumber(1);
    // The handlers sit on the whole movie, so that the stroke goes on away from the dot. Dots
    // joined earlier still answer a press, but the line starts from dot `ptCounter` whichever was
    // pressed.
    scope.onMove(movie, [this](const PointerEvent& event) { drawLine(event); });
    scope.onRelease(movie, [this] { removeLine(); });
}

void WeLoveVeggies::drawLine(const PointerEvent& event)
{
    // After the last dot the finger may still be moving, and there is no dot `ptCounter + 1` to
    // look up.
    if (ptCounter >= ptTotalCounter)
        return;
    hint.dismiss();
    line.clearDrawing().drawLine(dot(ptCounter).position(), og.fromRoot(event.position), lineWidth,
                                 Colour::rgb(0x000000));
    // `playGame` has started the pulse of dot 2. For the later dots it starts here, and the test
    // of `pulsing` keeps each move from starting it again.
    if (ptCounter > 1 && pulsing != ptCounter + 1)
        tweenAnim(dot(ptCounter + 1));
    if (event.target == dot(ptCounter + 1))
        joinNextDot();
}

void WeLoveVeggies::joinNextDot()
{
    // The pulse may be cut at any size, so the dot gets `restingScale` back below. With `pulsing`
    // at 0 the chain in `tweenAnim` does not renew itself.
    pulse.kill();
    pulsing = 0;
    line.clearDrawing();
    if (ptCounter + 1 <= lastCounted)
        sounds.sayNumber(ptCounter + 1);
    // The counter still names the dot that the line came from: going from 3 to 4 plays segment 3,
    // and only then does the counter become 4.
    segment(ptCounter).show().gotoAndPlay(1);
    const Clip reached = dot(++ptCounter).setScale(restingScale);
    if (ptCounter < ptTotalCounter)
        scope.onPress(reached, [this] { mcDown(); });
    else
        drawn = true;
}

void WeLoveVeggies::removeLine()
{
    // The joined dots stay joined, and the next press takes the line up from the last of them.
    line.clearDrawing();
    scope.off(movie, Pointer::Move);
    scope.off(movie, Pointer::Release);
}

/// The dot grows and shrinks until it is joined.
void WeLoveVeggies::tweenAnim(const Clip& next)
{
    pulsing = next == dot(ptCounter + 1) ? ptCounter + 1 : 0;
    // Read anew in each round, which holds because a round ends at the size it began with: 0.5
    // grows to 0.7 and returns to 0.5.
    restingScale = next.scaleX();
    pulse = scope.tween(next, 300ms, {.to = {.scale = 1.4 * restingScale}, .onEnd = [this, next] {
                                          pulse = scope.tween(next, 300ms,
                                                              {.to = {.scale = restingScale}, .onEnd = [this, next] {
                                                                   if (pulsing != 0)
                                                                       tweenAnim(next);
                                                               }});
                                      }});
}

void WeLoveVeggies::mcEnterFrame()
{
    drawingFrame();
    for (const Clip& real : vegetables) {
        // A clip of a single frame stands at its last frame all the time, so it is left out, or it
        // would be hidden at once.
        if (real.frameCount() > 1 && real.atLastFrame())
            real.hide();
    }
    if (falling) {
        realVegetable.moveBy({0, fallStep});
        // Landing is tested as a threshold, since steps of 90 seldom hit a height exactly. With
        // the table at 600 and a vegetable 200 high, the first step to 580 or beyond lands it.
        if (realVegetable.y() >= movie[veggie::table].y() - 0.1 * realVegetable.height())
            land();
    }
    if (eaten || retreating)
        eatingFrame();
    if (sceneChanging && movie[background].atLastFrame())
        fall();
    playCues();
}

void WeLoveVeggies::drawingFrame()
{
    for (const Clip& child : picture.childrenContaining(veggie::segment)) {
        if (child.atLastFrame())
            child.stop();
    }
    // The last segment that joining plays decides, so the whole picture waits for that stroke to
    // be nearly drawn, not just for the dot to be touched.
    if (drawn && !finishedShown && segment(ptTotalCounter - 1).frame() == segment(ptTotalCounter - 1).frameCount() - 1)
        showFinished();
    if (finishedShown && !leaving && done.frame() == done.frameCount() - 1) {
        // Set before the second of waiting, so that the frames in between do not start more
        // timers.
        leaving = true;
        done.gotoAndStop(done.frameCount());
        scope.after(1000ms, [this] { tweenComp1(); });
    }
    if (done.showing() && done.label() == whistleLabel && number == whistling)
        sounds.play(commonSound("whistle/WhistleShort1"));
}

void WeLoveVeggies::showFinished()
{
    finishedShown = true;
    // The finger may still be down from the last stroke, and its handlers would outlive the
    // drawing.
    removeLine();
    og.hide();
    for (int k = 1; k <= ptTotalCounter; ++k)
        segment(k).gotoAndStop(1).hide();
    done.show().gotoAndPlay(1);
    sounds.play(title);
}

/// The whole vegetable slides away, and the scene moves on to the table.
void WeLoveVeggies::tweenComp1()
{
    movie[background].play();
    sceneChanging = true;
    scope.tween(done, 1500ms, {.to = {.y = H + 1.01 * done.height()}, .ease = Ease::QuintOut, .onEnd = [this] {
                                   done.gotoAndStop(1).hide();
                               }});
}

void WeLoveVeggies::fall()
{
    // Cleared first, so that the fall is set up once, though the frame loop goes on running.
    sceneChanging = false;
    const Clip bg = movie[background];
    bg.gotoAndStop(bg.frameCount() - 1);
    movie[veggie::table].gotoAndPlay(1);
    scalingheight(realVegetable, 0.4).gotoAndStop(1).show();
    placing(realVegetable, W / 2, -realVegetable.height() / 2);
    falling = true;
}

void WeLoveVeggies::land()
{
    falling = false;
    movie[veggie::monsters].show();
    chosen.show();
    part(popping).show().gotoAndPlay(1);
    for (const char* name : {hungry, retreat, eating, staticEyes, mouth})
        part(name).hide();
    part(mouth).stop();
    for (int k = 1; k <= eyes; ++k)
        chosen.child(eye, k).hide();
    timelines.atEnd(part(popping), [this] { startFruitDrag(); });
}

/// The monster is up, and the vegetable can be fed to it.
void WeLoveVeggies::startFruitDrag()
{
    realVegetable.raise();
    part(popping).gotoAndStop(1).hide();
    part(hungry).show().gotoAndPlay(1);
    dragging.offer(realVegetable, {.onPickUp =
                                       [this](const Clip&) {
                                           // While the vegetable is held, the loop also turns the
                                           // monster's gaze. It still calls `mcEnterFrame`,
                                           // without which the mouth's cues would fall silent.
                                           frames = scope.eachFrame([this] {
                                               MonsterRig::lookAt(chosen, stage.pointerIn(chosen));
                                               mcEnterFrame();
                                           });
                                           for (int k = 1; k <= eyes; ++k)
                                               chosen.child(eye, k).show();
                                           part(staticEyes).show();
                                           part(mouth).show().gotoAndPlay(1);
                                           part(hungry).hide();
                                       },
                                   .judge = [this](const Clip&) { return onFruitUp(); }});
}

Drop WeLoveVeggies::onFruitUp()
{
    eatingCue.stop();
    otherCue.stop();
    frames = scope.eachFrame([this] { mcEnterFrame(); });
    for (int k = 1; k <= eyes; ++k)
        chosen.child(eye, k).hide();
    part(staticEyes).hide();
    part(mouth).gotoAndStop(1).hide();
    // Both clips are wound back here, so that neither stands at its last frame when `eatingFrame`
    // begins to look at them.
    part(retreat).gotoAndStop(1);
    part(eating).gotoAndStop(1);
    part(hungry).show().gotoAndPlay(1);
    // The drop is judged on the next frame; until then it stays where it was let go.
    const Point home = dragging.home();
    judging = scope.eachFrame([this, home] {
        judging.cancel();
        // Picked up again within that frame, the vegetable is in the child's hand, and its next
        // drop is judged instead.
        if (dragging.held())
            return;
        if (!realVegetable.overlaps(part(veggie::mouthArea))) {
            realVegetable.moveTo(home);
            return;
        }
        judgeFeeding();
    });
    return Drop::Left;
}

void WeLoveVeggies::judgeFeeding()
{
    dragging.withdraw(realVegetable);
    // The mouth and the vegetable lie in different clips, so the point goes through the root into
    // the space of the vegetable's parent. The vegetable plays its own frames there, and
    // `mcEnterFrame` hides it at the last.
    realVegetable.moveTo(realVegetable.parent().fromRoot(part(veggie::mouthArea).toRoot())).gotoAndPlay(1);
    part(hungry).gotoAndStop(1).hide();
    const Clip eatingClip = part(eating).show();
    for (const Clip& splash : eatingClip.childrenContaining(feeding::splash))
        splash.gotoAndStop(1).hide();
    eatingClip[juice].show().gotoAndPlay(1);
    eatingClip.gotoAndPlay(1);
    eaten = true;
}

void WeLoveVeggies::eatingFrame()
{
    if (eaten && part(eating).atLastFrame()) {
        eaten = false;
        retreating = true;
        part(eating).gotoAndStop(1).hide();
        part(retreat).show().gotoAndPlay(1);
        ending.confetitycode(movie[confetti], {.confetti = {.sized = true, .raised = true}});
        // The retreat has only just been started, so its end is looked for from the next frame on.
        return;
    }
    if (retreating && part(retreat).atLastFrame()) {
        part(retreat).gotoAndStop(1).hide();
        frames.cancel();
        finish();
    }
}

/// Each monster clip that stands on a labelled frame makes the sound that the label names.
void WeLoveVeggies::playCues()
{
    if (!chosen)
        return;
    for (const char* name : {eating, mouth, retreat, popping}) {
        // The eating clip may stand on a labelled frame outside the meal, so its cues count only
        // while `eaten` holds.
        if (name == std::string_view{eating} && !eaten)
            continue;
        if (const auto sound = cueSound(part(name).label())) {
            // The channels are kept apart, so that `onFruitUp` can stop the eating sound and the
            // latest of the others.
            const Channel channel = sounds.play(*sound);
            (name == std::string_view{eating} ? eatingCue : otherCue) = channel;
        }
    }
}

} // namespace zunto
