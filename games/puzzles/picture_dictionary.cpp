/*
 * Plays a series of scenes, one per frame of the movie. nextPro turns the scene's pictures into
 * the queue `order`, and `index` marks the one in play, which screenlocal shows and armPicture
 * makes draggable. A miss returns the picture and starts the pulse and the hand; a hit goes
 * through acceptPicture to the next entry. After the last one the cover plays, and endOfSound
 * either builds the next scene or finishes.
 */
#include "games/puzzles/picture_dictionary.h"

namespace zunto {
namespace {

constexpr double standMargin = 50;
constexpr Duration handlingTime = 300ms;
constexpr Duration pulseTime = 500ms;
// Added to the scale, not multiplied: a silhouette at 0.5 swells to 0.57, one at 1.0 to 1.07.
constexpr double pulseGrowth = 0.07;
constexpr Tint pulseGold{Colour::rgb(0xCCB70B), 1};
constexpr Tint pulseBlack{Colour{}, 1};

Look scaleOf(const Clip& clip)
{
    return {.scaleX = clip.scaleX(), .scaleY = clip.scaleY()};
}

} // namespace

void pictureDictionary::start()
{
    movie.gotoAndStop(puzzles::dictionary::firstScene);
    music.loop(packSound(puzzles::dictionary::music));
    nextPro();
}

void pictureDictionary::nextPro()
{
    ccontent = fitCentred(movie[puzzles::dictionary::scene], 1.01);
    movie[puzzles::dictionary::cover].hide().stop();
    movie[puzzles::dictionary::badge].hide().stop();
    const Clip stars = ccontent[puzzles::dictionary::stars].stop();
    // Halts the stars at their last frame, so that the play() in acceptPicture gives a single
    // burst.
    sparkleStop = scope.atFrame(stars, stars.frameCount(), [stars] { stars.stop(); });
    placeStands();

    order.clear();
    index = 0;
    // The number of children serves as the upper bound for the numbers tried. Gaps do no harm,
    // since addEntry skips a picture that is not found.
    const int limit = ccontent.childCount();
    for (int i = 0; i < limit; ++i) {
        addEntry(i == 0 ? ccontent[contract::numbered(puzzles::dictionary::picture, 0)]
                        : ccontent.find(puzzles::dictionary::picture, i));
        // Variants follow their own picture in the queue: 1, then 1_1 and 1_2, then 2. This is the
        // order in which the child gets them.
        for (int k = 0; k < limit; ++k)
            addEntry(ccontent.find(contract::numbered(puzzles::dictionary::picture, i) + '_', k));
    }
    screenlocal();
    // The first picture of a scene comes with the hand; later ones get it after a miss.
    doTween();
}

void pictureDictionary::placeStands()
{
    lbs = {scope, ccontent[puzzles::dictionary::leftStand]};
    rbs = {scope, ccontent[puzzles::dictionary::rightStand]};
    lbs.clip().moveTo(ccontent.fromRoot({0, H / 2})).moveBy({lbs.clip().width() / 2 + standMargin, 0});
    rbs.clip().moveTo(ccontent.fromRoot({W, H / 2})).moveBy({-rbs.clip().width() / 2 - standMargin, 0});
}

/// Puts a picture, if there is one, in line: out of sight, on the stand across from its silhouette.
void pictureDictionary::addEntry(const Clip& picture)
{
    if (!picture)
        return;
    const Clip silhouette = ccontent[picture.name() + puzzles::dictionary::silhouetteMark];
    // The label is read on frame 1, so the picture is sent there first.
    const auto label = PictureLabel::read(picture.gotoAndStop(1).label());
    silhouette.gotoAndStop(1).setColour(label.silhouette).hide();
    picture.moveTo((silhouette.x() < 0 ? rbs : lbs).clip().position()).hide();
    // Both scales are noted now, before dragging and pulsing change them.
    order.push_back({picture, silhouette, label, scaleOf(picture), scaleOf(silhouette)});
}

/// Brings the current picture up, with its stand and its silhouette.
void pictureDictionary::screenlocal()
{
    const Clip picture = current().picture.show().raise();
    current().silhouette.show();
    scope.tween(picture, 500ms, {.from = {.scale = 0}, .ease = Ease::SineOut});
    // A silhouette at x = -120 has its picture on the right stand, so here x is positive: the
    // right stand comes in and the left one goes.
    const bool onTheLeft = picture.x() < 0;
    (onTheLeft ? lbs : rbs).comeIn();
    (onTheLeft ? rbs : lbs).goAway();
    armPicture();
}

void pictureDictionary::armPicture()
{
    // `look` undoes the change of size made in onDown, and the help begins when the picture is
    // back on its stand.
    const Glide backToItsStand{
        .time = handlingTime, .ease = Ease::SineOut, .look = current().ownScale, .catchable = false, .onHome = [this] {
            showTheWay();
        }};
    dragging.offer(current().picture, {.onPickUp = [this](const Clip&) { onDown(); },
                                       .judge = [this](const Clip&) { return onUp(); },
                                       .raised = false,
                                       .centred = true,
                                       .glide = backToItsStand});
}

void pictureDictionary::onDown()
{
    if (!current().label.word.empty())
        sounds.play(packSound(current().label.word));
    scope.tween(current().picture, handlingTime, {.to = current().restScale, .ease = Ease::SineOut});
}

Drop pictureDictionary::onUp()
{
    // Touching the silhouette is enough; the picture need not be centred on it.
    if (!current().picture.overlaps(current().silhouette)) {
        sounds.play(commonSound("y_activities/SfxComputerError24"));
        return Drop::Returned;
    }
    acceptPicture();
    return Drop::Taken;
}

void pictureDictionary::acceptPicture()
{
    // The reference still means the placed entry after `index` moves on, because `order` changes
    // nowhere but in nextPro.
    const Entry& placed = current();
    // The pulse renews itself without end, and would go on changing the scale and tint set below.
    pulse.kill();
    hint.dismiss();
    placed.silhouette.gotoAndStop(2).setTint({}).setScale(*placed.restScale.scaleX, *placed.restScale.scaleY);
    placed.picture.hide();
    if (const Clip decoration = ccontent.find(placed.label.hides))
        decoration.hide();
    ccontent[puzzles::dictionary::stars].moveTo(placed.silhouette.position()).play();
    const Channel right = sounds.play(commonSound("y_activities/Right"));

    if (++index < order.size()) {
        screenlocal();
    } else {
        lbs.goAway();
        rbs.goAway();
        // The cover waits until the sound for the right answer has ended.
        right.onEnd([this] { bgameOverCover(); });
    }
    lbs.clip().show();
    rbs.clip().show();
}

void pictureDictionary::showTheWay()
{
    doHighlight();
    doTween();
}

// Swelling and shrinking start each other through `onEnd`, and `pulse` holds whichever is running,
// so killing it breaks the chain.
void pictureDictionary::doHighlight()
{
    const Look& rest = current().restScale;
    const Look swollen{.scaleX = *rest.scaleX + pulseGrowth, .scaleY = *rest.scaleY + pulseGrowth, .tint = pulseGold};
    pulse = scope.tween(current().silhouette, pulseTime,
                        {.to = swollen, .ease = Ease::SineInOut, .onEnd = [this] { doHighlightReverse(); }});
}

void pictureDictionary::doHighlightReverse()
{
    Look rest = current().restScale;
    rest.tint = pulseBlack;
    pulse = scope.tween(current().silhouette, pulseTime,
                        {.to = rest, .ease = Ease::SineInOut, .onEnd = [this] { doHighlight(); }});
}

/// The hand, if the scene has one, glides from wherever the picture is to its silhouette, over and over.
void pictureDictionary::doTween()
{
    const Clip dragHand = ccontent.find(puzzles::dictionary::hand);
    if (!dragHand)
        return;
    // Gives a function rather than a point, so the position can be read afresh. The clip is copied
    // into it and stays the same even when `index` changes.
    const auto below = [dragHand](const Clip& clip) {
        return [=] { return clip.position() + Point{0, dragHand.height() / 2}; };
    };
    hint.glide(dragHand.raise(), below(current().picture), below(current().silhouette), 1500ms, Ease::SineInOut);
}

void pictureDictionary::bgameOverCover()
{
    const Clip cover = movie[puzzles::dictionary::cover].setWidth(ccontent.width()).setHeight(ccontent.height());
    const Clip badge = scalingheight(movie[puzzles::dictionary::badge], 0.085);
    for (const Clip& clip : {cover, badge})
        clip.moveTo(ccontent.position()).show().gotoAndPlay(1);
    sounds.play(commonSound("Sfx/Sfx46"));
    scope.after(2700ms, [this] { endOfSound(); });
}

void pictureDictionary::endOfSound()
{
    if (movie.atLastFrame()) {
        movie.gotoAndStop(1);
        sounds.stopAll();
        finish();
        return;
    }
    // The next scene is looked up under the same name, so the old one is removed before the frame
    // changes.
    ccontent.remove();
    movie.gotoAndStop(movie.frame() + 1);
    nextPro();
}

} // namespace zunto
