/*
 * Lets the child rub teeth until enough of them are clean. `onObjectSndComplete` stores the
 * round's clips and callbacks and slides the icon in; a press on it swaps it for the brush, and
 * `takeBrush` starts a drag. Every move then goes through `onBrushMove`, which fades the dirt and
 * counts clean teeth. `letGo` pauses the brushing, and `star_last_frame` ends it and calls
 * `onDone`. The tooth's frame tells dirty from clean, so the caller must set the frames
 * beforehand.
 */
#include "games/spelling/teeth_brushing.h"
#include "games/spelling/contract.h"

namespace zunto {

namespace teeth = spelling::teeth;
namespace {

constexpr int handGlidesAt = 6;
// From full opacity, a wear of 0.045 takes 18 moves: 17 leave 0.235 and 18 leave 0.19.
constexpr double cleanBelow = 0.2;
constexpr int cleanFrame = 3;
constexpr Duration slideOut = 800ms;

} // namespace

void TeethBrushing::onObjectSndComplete(const Clip& movieRoot, const Clip& dinosaur, std::vector<Clip> teethToBrush,
                                        std::size_t count, Sounds sounds_, bool withHand,
                                        std::function<void(const Clip&)> cleanedTooth, Action done)
{
    movie = movieRoot;
    dino = dinosaur;
    teeth = std::move(teethToBrush);
    toClean = count;
    // The count starts afresh, so one object can serve round after round.
    cleaned = 0;
    heard = std::move(sounds_);
    onCleaned = std::move(cleanedTooth);
    onDone = std::move(done);
    brush = movie[teeth::brush].hide();
    brush3 = movie[teeth::icon];
    hand = movie[teeth::hand];

    brush3.moveTo({-brush3.width(), dino.y()}).show();
    sounds.play(heard.call);
    scope.tween(brush3, rules.iconSlide, {.to = {.x = dino.x()}, .onEnd = [this, withHand] {
                                              if (withHand)
                                                  pointTheWay();
                                              // The icon answers presses only after it has
                                              // arrived, whether or not the hand is shown.
                                              scope.onPress(brush3, [this] { Brush3_Down(); });
                                          }});
}

/// The hand presses on the icon, rubs along the teeth and comes back, over and over.
void TeethBrushing::pointTheWay()
{
    hand.moveTo(brush3.position()).show().gotoAndPlay(1);
    handCue = timelines.atFrame(hand, handGlidesAt, [this] {
        const Point teethRow = dino[teeth::row].toRoot();
        handGlide = scope.tween(hand, 500ms, {.to = {.position = teethRow}, .onEnd = [this] {
                                                  hand.play();
                                                  handCue = timelines.atEnd(hand, [this] {
                                                      handGlide = scope.tween(hand, 1s,
                                                                              {.to = {.position = brush3.position()},
                                                                               .onEnd = [this] { pointTheWay(); }});
                                                  });
                                              }});
    });
}

void TeethBrushing::Brush3_Down()
{
    // The hand's gesture restarts itself, so both the cue and the glide are stopped before the
    // hand is hidden.
    handCue.cancel();
    handGlide.kill();
    hand.gotoAndStop(1).hide();
    noise.stop();
    scope.offPress(brush3);
    brush3.hide();
    brush.moveTo(dino.position()).show();
    scope.onPress(brush, [this] { takeBrush(); });
    // Called directly, so that the press on the icon already takes the brush and no second press
    // is needed.
    takeBrush();
}

void TeethBrushing::takeBrush()
{
    drag = scope.drag(brush, {.onDrop = [this] { letGo(); }});
    scope.onMove(movie, [this] { onBrushMove(); });
}

void TeethBrushing::onBrushMove()
{
    const Clip tip = brush[teeth::tip];
    const Clip foam = brush[teeth::foam];
    bool reached = false;
    for (const Clip& tooth : teeth) {
        if (!tooth[rules.reach].overlaps(tip))
            continue;
        reached = true;
        if (!noise.playing())
            noise.play(heard.brushing);
        // Teeth at another frame still bring foam and noise, but they don't wear or count.
        if (tooth.frame() != rules.dirtyFrame)
            continue;
        const Clip dirt = tooth[rules.dirt];
        dirt.setAlpha(dirt.alpha() - rules.wear);
        if (dirt.alpha() <= cleanBelow) {
            // Leaving the dirty frame also keeps the tooth from being counted again on the next
            // move.
            tooth.gotoAndStop(cleanFrame);
            ++cleaned;
            onCleaned(tooth);
        }
    }
    if (reached)
        rules.freshFoam ? foam.gotoAndPlay(1) : foam.play();
    if (rules.offTheRowStops && !tip.overlaps(dino[teeth::row])) {
        foam.gotoAndStop(1);
        noise.stop();
    }
    if (cleaned >= toClean)
        star_last_frame();
}

void TeethBrushing::letGo()
{
    scope.off(movie, Pointer::Move);
    brush[teeth::foam].gotoAndStop(1);
    // The brush goes back to the dinosaur and keeps its press handler, so the child can take it up
    // again.
    brush.moveTo(dino.position());
    noise.stop();
}

void TeethBrushing::star_last_frame()
{
    noise.stop();
    // Press, move and drag all have to go: `cleaned` stays at its goal, so one more move would run
    // this ending again.
    scope.offPress(brush);
    scope.off(movie, Pointer::Move);
    brush[teeth::foam].gotoAndStop(1);
    drag.cancel();
    scope.tween(brush, slideOut, {.to = {.x = -brush.width()}, .onEnd = [this] { brush.hide(); }});

    const Clip star = dino[teeth::row][teeth::star].raise();
    sounds.play(heard.star);
    timelines.playOnce(star, [this, star] {
        // The star plays a second time from within the callback of the first, and `onDone` follows
        // the second.
        timelines.playOnce(star, [this, star] {
            star.gotoAndStop(1);
            onDone();
        });
    });
}

} // namespace zunto
