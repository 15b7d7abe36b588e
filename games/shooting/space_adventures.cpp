#include "games/shooting/space_adventures.h"

#include "games/kit/draws.h"
#include "games/kit/names.h"
#include "games/kit/words/sight_words.h"

namespace zunto {
namespace {

using namespace shooting;
using namespace shooting::adventures;

constexpr double starChance = 0.6;
constexpr int starsToWin = 5;
constexpr double entrySpeed = 0.02; ///< Of H, on each frame.

bool isStar(const Clip& entry)
{
    return entry.name().starts_with(adventures::star);
}

/// What a star is hit by: its word plate. A stone is hit by itself.
Clip hitPart(const Clip& entry)
{
    return isStar(entry) ? entry[plate] : entry;
}

} // namespace

SpaceAdventures::SpaceAdventures(Stage& stage)
    : SpaceGame(stage, adventures::pack), lane_arr{H / 4, 5 * H / 12, 7 * H / 12, 3 * H / 4},
      lanes(scope, random, {W, H},
            {.heading = Heading::Left,
             .centres = lane_arr,
             .speed = entrySpeed,
             .entry = {.screens = 1.1},
             .exit = Reach{.flyers = -1},
             .draw = LaneDraw::Any,
             .order = Order::MoveThenTest})
{
}

void SpaceAdventures::start()
{
    music.loop(packSound(adventures::music));
    scalingObject();
    // The game proper.
    scrollSpace();
    movie[rocket].gotoAndStop(intact);
    sounds.play(packSound(pick));
    tutorialUP();
}

void SpaceAdventures::scalingObject()
{
    scalingheight(movie[hand], 0.2).hide();
    placing(scalingheight(movie[rocket], 0.15), W / 6, 7 * H / 12);
    fitCentred(movie[wrong], 1.01).hide();
    scalingheight(movie[blast], 0.15).hide();
    obj_arr = numberedChildren(movie, adventures::star);
    for (const Clip& stone : numberedChildren(movie, adventures::stone))
        obj_arr.push_back(stone);
    for (const Clip& entry : obj_arr)
        lanes.add(scalingheight(entry, isStar(entry) ? 0.17 : 0.10));
    cornerBackButton();
    fitCentred(movie[victory], 1.01).hide();
}

/// The hand presses at its place, then slides by so much, and does so again until the swipe is made.
void SpaceAdventures::handCycle(double fromY, double by)
{
    const Clip tapHand = movie[hand];
    tapHand.moveTo({0.75 * W, fromY}).show().gotoAndPlay(1);
    handSlide = timelines.atFrame(tapHand, handPressed, [this, tapHand, fromY, by] {
        tapHand.stop();
        handTween = scope.tween(tapHand, 700ms,
                                {.to = {.y = fromY + by}, .onEnd = [this, fromY, by] { handCycle(fromY, by); }});
    });
}

void SpaceAdventures::tutorialUP()
{
    handCycle(0.75 * H, -H / 5);
    for (const Clip& strip : numberedChildren(movie, sky))
        scope.onPress(strip, [this](const PointerEvent& event) { pressed = event.position; });
    // The release is heard wherever it falls, on the host's buttons too. Each press counts for one release.
    scope.onRelease(stage.root(), [this](const PointerEvent& event) {
        const int way = step == Step::Playing ? gesture(event.position) : swipe(event.position);
        pressed.reset();
        onUp(way);
    });
}

void SpaceAdventures::onUp(int way)
{
    switch (step) {
    case Step::Up:
        if (way != -1)
            return;
        stopHand();
        moveRocket(-1);
        tutorialDown();
        return;
    case Step::Down:
        if (way != 1)
            return;
        stopHand();
        movie[hand].hide();
        moveRocket(1);
        startGame();
        return;
    case Step::Playing: moveRocket(way); return;
    }
}

void SpaceAdventures::tutorialDown()
{
    step = Step::Down;
    handCycle(0.5 * H, H / 5);
}

void SpaceAdventures::stopHand()
{
    handSlide.cancel();
    handTween.kill();
    movie[hand].stop();
}

int SpaceAdventures::swipe(Point released) const
{
    if (!pressed)
        return 0;
    const double travel = pressed->y - released.y;
    return travel >= H / 15 ? -1 : travel <= -H / 15 ? 1 : 0;
}

int SpaceAdventures::gesture(Point released) const
{
    if (!pressed || swipe(released) != 0)
        return swipe(released);
    const double rocketY = movie[rocket].y();
    if (pressed->y < rocketY - H / 12)
        return -1;
    if (pressed->y > rocketY + H / 12)
        return 1;
    return 0;
}

/// The rocket's lane is the one whose height, cut to a whole number, is the rocket's.
bool SpaceAdventures::moveRocket(int way)
{
    const Clip ship = movie[rocket];
    const auto at = std::ranges::find_if(lane_arr, [&](double y) { return int(y) == int(ship.y()); });
    const auto lane = at - lane_arr.begin() + way;
    if (way == 0 || at == lane_arr.end() || lane < 0 || lane >= std::ssize(lane_arr))
        return false;
    scope.tween(ship, 150ms, {.to = {.y = lane_arr[std::size_t(lane)]}});
    return true;
}

void SpaceAdventures::startGame()
{
    movie[hand].hide();
    word_count = 0;
    words = shuffled(random, sightWordList6);
    sounds.play(packSound(instruction));
    for (const Clip& entry : obj_arr)
        entry.setX(1.5 * W);
    movie[score].field(scoreText).setText("Score : 0");
    movie[rocket].gotoAndStop(intact).show();
    step = Step::Playing;
    right_cnt = 0;
    onStnTimer();
    stn_timer = scope.every(1250ms, [this] { onStnTimer(); });
    lanes.fly();
    hitTests = scope.eachFrame([this] { onEnterFrame(); });
}

/// A star, more often than a stone, drawn among the free ones of its kind. When none is free, nothing sets off.
void SpaceAdventures::onStnTimer()
{
    const bool star = random.uniform() < starChance;
    lanes.sendAmong([star](const Clip& entry) { return isStar(entry) == star; },
                    [this, star](const Clip& entry) {
                        entry.gotoAndStop(random.randomRange(1, adventures::looks));
                        if (star)
                            getNumber(entry);
                    });
}

/// The next word of the run's order, which comes round again after the last.
void SpaceAdventures::getNumber(const Clip& star)
{
    const std::string_view word = words[word_count];
    word_count = (word_count + 1) % words.size();
    star[plate].gotoAndStop(1)[plateClip].field(plateText).setText(std::string{word});
}

void SpaceAdventures::onEnterFrame()
{
    const Clip box = movie[rocket][explosionClip][hitBox];
    for (const Clip& entry : obj_arr) {
        if (entry.visible() && hitPart(entry).overlaps(box))
            onStnHit(entry);
    }
}

void SpaceAdventures::onStnHit(const Clip& entry)
{
    if (isStar(entry))
        starHit(entry);
    else
        stoneHit(entry);
}

void SpaceAdventures::starHit(const Clip& star)
{
    const std::string word = star[plate][plateClip].field(plateText).text();
    sounds.play(packSound(word));
    sounds.play(packSound(chime));
    const Clip burst = movie[blast].moveTo(star.position()).gotoAndStop(star.frame()).show();
    burst[adventures::burst][burstWord].field(burstText).setText(word);
    burst[adventures::burst].gotoAndPlay(1);
    timelines.atFrame(burst[adventures::burst], burstEnd, [burst] { burst.hide(); });
    lanes.recall(star.setX(1.5 * W));

    if (++right_cnt != starsToWin)
        return;
    const std::string_view praise = random.pick(vict_arr);
    const Clip victoryAnimation = movie[victory].show().gotoAndPlay(1);
    victoryAnimation.field(praiseText).setText(std::string{praise});
    sounds.play(packSound(praise));
    timelines.atFrame(victoryAnimation, praiseEnd, [this] { onVictoryFrame(); });
}

/// The tests pause until the flash is over, but those left of this frame's pass are still made; the rocket is sooty
/// from then on.
void SpaceAdventures::stoneHit(const Clip& stone)
{
    hitTests.cancel();
    lanes.recall(stone.setX(1.5 * W));
    const Clip ship = movie[rocket].gotoAndStop(hit);
    const Clip explosion = ship[explosionClip].gotoAndPlay(1);
    sounds.play(packSound(adventures::explosion));
    timelines.atFrame(explosion, explosionEnd, [ship, explosion] {
        explosion.stop();
        ship.gotoAndStop(sooty);
    });
    const Clip flash = movie[wrong].show().gotoAndPlay(1);
    timelines.atFrame(flash, flashEnd, [this, flash] {
        flash.stop().hide();
        hitTests = scope.eachFrame([this] { onEnterFrame(); });
    });
}

/// The end event is the last thing that the game does.
void SpaceAdventures::onVictoryFrame()
{
    movie[victory].hide();
    stn_timer.cancel();
    hitTests.cancel();
    finish();
}

} // namespace zunto
