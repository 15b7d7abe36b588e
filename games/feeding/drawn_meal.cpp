/*
 * Plays a dot-to-dot picture and then a feeding scene, driven by callbacks from the chain and the
 * drag and by a step that runs each frame. start lays out the scene and looks up the clips for the
 * content number, and playGame hands the dots to the chain. From there mcEnterFrame moves the game
 * on through flags that hand over to one another: drawn, finishedShown, sceneChanging, falling,
 * eaten, retreating. Several steps wait for a clip to reach a certain frame, so a change to a
 * clip's playback can stall what follows.
 */
#include "games/feeding/drawn_meal.h"

#include "games/feeding/monster_rig.h"
#include "games/kit/bearing.h"
#include "runtime/files/files.h"

namespace zunto {

using namespace feeding;
using namespace feeding::veggies;
namespace veggie = feeding::veggies;

namespace {

constexpr DotChainRules line{
    .colour = Colour::rgb(0x000000), .width = 5, .joinedStayPressable = true, .holdsLastBand = true};

} // namespace

// The prefix test must come first, because substr throws when its start lies past the end of the
// label. What follows the prefix is the path below CommonSounds.
std::optional<Location> DrawnMeal::cueSound(std::string_view label)
{
    // The label comes with a downloaded movie, so it may only name a file among the common sounds.
    if (!label.starts_with(cue) || !isConfinedPath(label.substr(cue.size())))
        return std::nullopt;
    return inApp("CommonSounds/" + std::string{label.substr(cue.size())});
}

void DrawnMeal::start()
{
    movie[background].gotoAndStop(1);
    const Clip eaters = scalingwidth(movie[veggie::monsters], 0.48);
    // Taken before the cap below, so the table is placed by the uncapped size. On a 2000 by 900
    // screen the monsters first span 960 and then 768.
    const double eatersAt = H + eaters.height() / 4;
    // Beyond 16:9 the monsters grow no larger than they are there, so that a monster's head stays on a wider screen.
    eaters.scaleToWidth(0.48 * std::min(W, 16.0 / 9 * H));
    placing(eaters, W / 2, H + eaters.height() / 4);
    for (const Clip& eater : eaters.childrenContaining(monster))
        MonsterRig::reset(eater.hide());
    movie[background].hide();
    movie[loading].gotoAndStop(1).hide();
    const Clip table = scalingwidth(movie[feeding::veggies::table], 1.1).gotoAndStop(1);
    placing(table, -table.width(), eatersAt - table.height());

    std::vector<Clip> pictures;
    for (const Clip& child : movie.children()) {
        if (child.index() >= 1 && child.name().contains(dotPicture))
            pictures.push_back(child.gotoAndStop(1).hide());
    }
    // n is matched against the content number. A picture without a vegetable adds nothing, so the
    // list can be shorter than the pictures.
    for (int n = 0; n < std::ssize(pictures); ++n) {
        if (const Clip real = movie.find(vegetable, n))
            vegetables.push_back(real.gotoAndStop(1));
    }
    music.loop(packSound(rules.music));
    sounds.play(packSound(rules.instruction));
    ending.hide(movie[confetti]);

    movie[feeding::veggies::homeScreen].hide();
    movie[loading].gotoAndStop(1).hide();
    fitCentred(movie[background].show(), 1.2);
    number = content.number();
    picture = number >= 0 ? movie.find(dotPicture, number) : Clip{};
    realVegetable = number >= 0 ? movie.find(vegetable, number) : Clip{};
    if (picture && realVegetable && number < std::ssize(vegetables))
        playGame();
}

void DrawnMeal::playGame()
{
    movie.addAt(picture.show(), movie.childCount() - 1);
    movie[hand].raise();
    done = picture[veggie::finished].gotoAndStop(1).hide();

    const int children = movie[veggie::monsters].childCount();
    // The wanted index counts only with at least two more children than its value: monster 2 needs
    // four children, and with three the first one eats instead.
    chosen = movie[veggie::monsters].child(monster, children >= rules.monster + 2 ? rules.monster : 0);

    // The line clip goes in at index 0 of the picture, beneath its other children. The number one
    // is said on the press, since joined speaks only for dots reached from an earlier one.
    chain.lay(movie, picture[dots].show(), picture.addAt(stage.makeClip(), 0), line,
              {.pressed =
                   [this] {
                       if (chain.current() == 1)
                           sounds.sayNumber(1);
                   },
               .moved = [this] { moved(); },
               .joined = [this](int reached) { joined(reached); }});
    const int last = chain.count();
    // Segment k is the stroke from dot k to dot k + 1, so with 12 dots segments 1 to 11 wait
    // hidden. Segment 12 stands at its last frame until showFinished hides it.
    for (int k = 1; k < last; ++k)
        segment(k).gotoAndStop(1).hide();
    segment(last).gotoAndStop(segment(last).frameCount()).show();

    scalingheight(picture, 0.8);
    placing(picture, W / 2 - 0.45 * picture.width(), H / 2 - 0.4 * picture.height());
    if (number < rules.pictures)
        title = commonVoice(rules.title(number));
    frames = scope.eachFrame([this] { mcEnterFrame(); });
    tweenAnim(dot(2));

    const Point from = dot(1).toRoot();
    const Point to = dot(2).toRoot();
    const Clip hand = scalingheight(movie[veggies::hand], 0.15).setRotation(bearing(from, to));
    hint.glide(hand, from, to, 2s, Ease::QuadInOut);
}

/// The hint is gone for good once the child draws, and each dot after the second pulses from the first move after
/// the join before it.
void DrawnMeal::moved()
{
    hint.dismiss();
    const int next = chain.current() + 1;
    if (next > 2 && pulsing != next)
        tweenAnim(dot(next));
}

void DrawnMeal::joined(int reached)
{
    // The pulse may be cut off in mid-swell, so the dot's scale is set back below. With pulsing
    // cleared, the next move can start the following dot.
    pulse.kill();
    pulsing = 0;
    if (reached <= rules.counted)
        sounds.sayNumber(reached);
    segment(reached - 1).show().gotoAndPlay(1);
    dot(reached).setScale(restingScale);
    drawn = chain.complete();
}

/// The dot grows and shrinks until it is joined.
void DrawnMeal::tweenAnim(const Clip& next)
{
    // For a dot other than the one due next this is 0, which ends the loop after one swell and
    // shrink.
    pulsing = next == dot(chain.current() + 1) ? chain.current() + 1 : 0;
    // Read while the dot is at rest, since a repeat starts only after the shrink. Read in
    // mid-swell, it would make the dot grow with every round.
    restingScale = next.scaleX();
    pulse = scope.tween(next, 300ms, {.to = {.scale = 1.4 * restingScale}, .onEnd = [this, next] {
                                          pulse = scope.tween(next, 300ms,
                                                              {.to = {.scale = restingScale}, .onEnd = [this, next] {
                                                                   if (pulsing != 0)
                                                                       tweenAnim(next);
                                                               }});
                                      }});
}

void DrawnMeal::mcEnterFrame()
{
    drawingFrame();
    // A clip of one frame is at its last frame from the outset, so it is left out. The fed
    // vegetable vanishes here once it has played through.
    for (const Clip& real : vegetables) {
        if (real.frameCount() > 1 && real.atLastFrame())
            real.hide();
    }
    if (falling) {
        realVegetable.moveBy({0, rules.fallStep});
        // The landing line lies a tenth of the vegetable's height above the table's y: with height
        // 400 and table y 700, it lands at 660 or beyond.
        if (realVegetable.y() >= movie[veggie::table].y() - 0.1 * realVegetable.height())
            land();
    }
    if (eaten || retreating)
        eatingFrame();
    if (sceneChanging && movie[background].atLastFrame())
        fall();
    playCues();
}

void DrawnMeal::drawingFrame()
{
    for (const Clip& child : picture.childrenContaining(veggie::segment)) {
        if (child.atLastFrame())
            child.stop();
    }
    const Clip lastStroke = segment(chain.count() - 1);
    // The last stroke starts with the join that sets drawn, and the picture waits until the frame
    // before its end: frame 19 of 20.
    if (drawn && !finishedShown && lastStroke.frame() == lastStroke.frameCount() - 1)
        showFinished();
    if (finishedShown && !leaving && done.frame() == done.frameCount() - 1) {
        leaving = true;
        done.gotoAndStop(done.frameCount());
        scope.after(rules.rest, [this] { tweenComp1(); });
    }
    // number is 0 or more once this runs, so the default whistling of -1 keeps the whistle silent.
    if (number == rules.whistling && done.showing() && done.label() == rules.whistleLabel)
        sounds.play(commonSound("whistle/WhistleShort1"));
}

void DrawnMeal::showFinished()
{
    finishedShown = true;
    chain.lift();
    picture[dots].hide();
    for (int k = 1; k <= chain.count(); ++k)
        segment(k).gotoAndStop(1).hide();
    done.show().gotoAndPlay(1);
    sounds.play(title);
}

/// The whole vegetable slides away, and the scene moves on to the table.
void DrawnMeal::tweenComp1()
{
    // The background's last frame, not the end of the slide, is what brings on fall.
    movie[background].play();
    sceneChanging = true;
    scope.tween(done, 1500ms, {.to = {.y = H + 1.01 * done.height()}, .ease = Ease::QuintOut, .onEnd = [this] {
                                   done.gotoAndStop(1).hide();
                               }});
}

void DrawnMeal::fall()
{
    sceneChanging = false;
    const Clip bg = movie[background];
    bg.gotoAndStop(bg.frameCount() - 1);
    movie[veggie::table].gotoAndPlay(1);
    scalingheight(realVegetable, 0.4).gotoAndStop(1).show();
    placing(realVegetable, W / 2, -realVegetable.height() / 2);
    falling = true;
}

void DrawnMeal::land()
{
    falling = false;
    movie[veggie::monsters].show();
    chosen.show();
    part(popping).show().gotoAndPlay(1);
    for (const char* name : {hungry, retreat, eating, staticEyes, mouth})
        part(name).hide();
    // playCues reads this clip's label even while it is hidden, so it must not run on.
    part(mouth).stop();
    for (int k = 1; k <= eyes; ++k)
        chosen.child(eye, k).hide();
    timelines.atEnd(part(popping), [this] { startFruitDrag(); });
}

/// The monster is up, and the vegetable can be fed to it.
void DrawnMeal::startFruitDrag()
{
    realVegetable.raise();
    part(popping).gotoAndStop(1).hide();
    part(hungry).show().gotoAndPlay(1);
    dragging.offer(realVegetable, {.onPickUp =
                                       [this](const Clip&) {
                                           // This takes the place of the plain frame step and
                                           // calls mcEnterFrame itself, so the rest of the game
                                           // goes on while the eyes follow the pointer. onFruitUp
                                           // puts the plain step back.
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

Drop DrawnMeal::onFruitUp()
{
    eatingCue.stop();
    otherCue.stop();
    frames = scope.eachFrame([this] { mcEnterFrame(); });
    for (int k = 1; k <= eyes; ++k)
        chosen.child(eye, k).hide();
    part(staticEyes).hide();
    part(mouth).gotoAndStop(1).hide();
    part(retreat).gotoAndStop(1);
    part(eating).gotoAndStop(1);
    part(hungry).show().gotoAndPlay(1);
    // The drop is judged on the next frame; until then it stays where it was let go.
    const Point home = dragging.home();
    // Cancelling first makes this a single check. If the vegetable is already held again, nothing
    // is judged, and the next drop sets up a check of its own.
    judging = scope.eachFrame([this, home] {
        judging.cancel();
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

void DrawnMeal::judgeFeeding()
{
    dragging.withdraw(realVegetable);
    // The mouth area belongs to the monster and the vegetable has another parent, so the point is
    // converted through root coordinates.
    realVegetable.moveTo(realVegetable.parent().fromRoot(part(veggie::mouthArea).toRoot())).gotoAndPlay(1);
    part(hungry).gotoAndStop(1).hide();
    const Clip eatingClip = part(eating).show();
    for (const Clip& splash : eatingClip.childrenContaining(feeding::splash))
        splash.gotoAndStop(1).hide();
    eatingClip[juice].show().gotoAndPlay(1);
    eatingClip.gotoAndPlay(1);
    eaten = true;
}

void DrawnMeal::eatingFrame()
{
    if (eaten && part(eating).atLastFrame()) {
        eaten = false;
        retreating = true;
        part(eating).gotoAndStop(1).hide();
        part(retreat).show().gotoAndPlay(1);
        ending.confetitycode(movie[confetti], {.confetti = {.sized = true, .raised = true}});
        return;
    }
    if (retreating && part(retreat).atLastFrame()) {
        part(retreat).gotoAndStop(1).hide();
        // retreating stays set, so the frame step is cancelled to keep the ending from being
        // reached again.
        frames.cancel();
        finish();
    }
}

/// Each monster clip that stands on a labelled frame makes the sound that the label names.
void DrawnMeal::playCues()
{
    if (!chosen)
        return;
    for (const char* name : {eating, mouth, retreat, popping}) {
        if (name == std::string_view{eating} && !eaten)
            continue;
        if (const auto sound = cueSound(part(name).label())) {
            // Eating keeps a channel of its own, while the mouth, retreat and popping clips share
            // the other. onFruitUp stops both.
            const Channel channel = sounds.play(*sound);
            (name == std::string_view{eating} ? eatingCue : otherCue) = channel;
        }
    }
}

} // namespace zunto
