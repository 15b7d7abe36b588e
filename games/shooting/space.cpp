/*
 * Runs the sky, the launches, the hit tests and the steering that space games share. `flyers`
 * moves the clips, while `added` keeps the same clips for the hit tests, which look at the visible
 * ones on every frame. A press is only noted; its release goes through `released`, which leads the
 * child through two tutorial swipes and then turns gestures into lane changes by `moveRocket`.
 */
#include "games/shooting/space.h"

#include "games/kit/names.h"
#include "games/shooting/contract.h"

namespace zunto {
namespace {

using namespace shooting;

constexpr double spaceSpeed = 0.009; ///< Of H, on each frame.
constexpr int strips = skyStrips;

std::vector<double> times(std::vector<double> fractions, double height)
{
    for (double& each : fractions)
        each *= height;
    return fractions;
}

} // namespace

SpaceGame::SpaceGame(Stage& stage, std::string_view pack, SpaceFlight flight)
    : Game(stage, pack), flyers(scope, random, {W, H},
                                {.heading = Heading::Left,
                                 .centres = times(flight.lanes, H),
                                 .speed = flight.speed,
                                 .entry = {.screens = flight.entry},
                                 .exit = Reach{.flyers = -1},
                                 .draw = LaneDraw::Any,
                                 .order = Order::MoveThenTest}),
      laneHeights(times(flight.lanes, H))
{
}

void SpaceGame::scrollSpace()
{
    // The width is read after strip 1 has been fitted, so strip 1 stays, strip 2 moves one fitted
    // width to the right and strip 3 two.
    for (int k = 1; k <= strips; ++k) {
        const Clip strip = fitCentred(movie.child(sky, k), 1.01);
        strip.moveBy({(k - 1) * movie.child(sky, 1).width(), 0});
    }
    scope.eachFrame([this] { onBgFrame(); });
}

/// A strip that has left on the left joins the end of the row.
void SpaceGame::onBgFrame()
{
    const std::vector<Clip> row = numberedChildren(movie, sky);
    for (const Clip& strip : row)
        strip.moveBy({-spaceSpeed * H, 0});
    // All strips have moved before one is set back, and it takes its place from its neighbour's x,
    // so no gap builds up. With three strips, strip 0 follows (0 + 3 - 1) % 3 = 2.
    for (int k = 0; k < strips; ++k) {
        if (row[k].x() <= -row[k].width())
            row[k].setX(row[(k + strips - 1) % strips].x() + row[0].width());
    }
}

void SpaceGame::layRocket(double height, Point at)
{
    placing(scalingheight(movie[rocket], height), at.x, at.y);
    scalingheight(movie[blast], 0.15).hide();
    fitCentred(movie[wrong], 1.01).hide();
    fitCentred(movie[victory], 1.01);
}

void SpaceGame::addFlyer(const Clip& flyer, double height)
{
    flyers.add(scalingheight(flyer, height));
    added.push_back(flyer);
}

void SpaceGame::launchEvery(Duration period, Lanes::Each prepare)
{
    auto launchOne = [this, prepare = std::move(prepare)] {
        flyers.send([&prepare](const Clip& sent) { prepare(sent.gotoAndStop(1)); });
    };
    launchOne();
    launches = scope.every(period, std::move(launchOne));
}

void SpaceGame::launchEvery(Duration period, std::function<Accepts()> among, Lanes::Each prepare)
{
    auto launchOne = [this, among = std::move(among), prepare = std::move(prepare)] {
        // `among` is called once for a launch, so a random choice made in it holds for the whole
        // draw.
        flyers.sendAmong(among(), [&prepare](const Clip& sent) { prepare(sent.gotoAndStop(1)); });
    };
    launchOne();
    launches = scope.every(period, std::move(launchOne));
}

void SpaceGame::watchHits(Clip box, std::function<Clip(const Clip& flyer)> struckPart, Lanes::Each onMeeting)
{
    rocketBox = std::move(box);
    struck = std::move(struckPart);
    met = std::move(onMeeting);
    resumeHits();
}

// Needs an earlier `watchHits`: until then `struck` and `met` are empty, and calling an empty
// std::function throws.
void SpaceGame::resumeHits()
{
    hitTests = scope.eachFrame([this] {
        // An overlap that lasts calls `met` again on each frame unless the game recalls the flyer
        // or pauses the tests. `met` must not add a flyer, since growing `added` would invalidate
        // this loop.
        for (const Clip& flyer : added) {
            if (flyer.visible() && struck(flyer).overlaps(rocketBox))
                met(flyer);
        }
    });
}

Clip SpaceGame::burstAt(Point at, std::string_view child, int frame, int until)
{
    const Clip shown = movie[blast].moveTo(at).gotoAndStop(frame).show();
    const Clip played = shown[child];
    if (until > 0)
        timelines.atFrame(played.gotoAndPlay(1), until, [shown] { shown.hide(); });
    else
        timelines.playOnce(played, [shown] { shown.hide(); });
    return shown;
}

void SpaceGame::steer(std::vector<Clip> pressable, Action ready)
{
    whenReady = std::move(ready);
    showSwipe(0.75 * H, -H / 5);
    for (const Clip& each : pressable)
        scope.onPress(each, [this](const PointerEvent& event) { pressed = event.position; });
    // The release is heard wherever it falls, on the host's buttons too. Each press counts for one release.
    scope.onRelease(stage.root(), [this](const PointerEvent& event) { released(event.position); });
}

/// The hand presses at its place, then slides by so much, and does so again until the swipe is made.
void SpaceGame::showSwipe(double fromY, double by)
{
    const Clip tapHand = movie[adventures::hand];
    tapHand.moveTo({0.75 * W, fromY}).show().gotoAndPlay(1);
    handSlide = timelines.atFrame(tapHand, adventures::handPressed, [this, tapHand, fromY, by] {
        tapHand.stop();
        handTween = scope.tween(tapHand, 700ms,
                                {.to = {.y = fromY + by}, .onEnd = [this, fromY, by] { showSwipe(fromY, by); }});
    });
}

void SpaceGame::stopHand()
{
    // The hand may be pressing or already sliding, so both are stopped; a slide left to end would
    // call `showSwipe` again.
    handSlide.cancel();
    handTween.kill();
    movie[adventures::hand].stop();
}

/// A swipe goes by its travel alone; once play has begun, a tap goes by where it was pressed.
void SpaceGame::released(Point at)
{
    int way = swipe(at);
    if (step == Step::Playing && pressed && way == 0) {
        const double rocketY = movie[rocket].y();
        // With H = 600 and the rocket at 350, a press at 290 moves it up and one at 410 down,
        // while one from 300 to 400 does nothing.
        way = pressed->y < rocketY - H / 12 ? -1 : pressed->y > rocketY + H / 12 ? 1 : 0;
    }
    // Cleared after `swipe` has read it, so that a later release without a press on a pressable
    // clip counts for nothing.
    pressed.reset();
    switch (step) {
    case Step::Up:
        if (way != -1)
            return;
        stopHand();
        moveRocket(-1);
        step = Step::Down;
        showSwipe(0.5 * H, H / 5);
        return;
    case Step::Down:
        if (way != 1)
            return;
        stopHand();
        movie[adventures::hand].hide();
        moveRocket(1);
        step = Step::Playing;
        whenReady();
        return;
    case Step::Playing: moveRocket(way); return;
    }
}

/// -1 a lane up, 1 a lane down, 0 nothing.
int SpaceGame::swipe(Point released) const
{
    if (!pressed)
        return 0;
    // y grows downwards, so a drag up gives a positive travel. With H = 600, from 300 to 260 is 40
    // and makes a swipe; 39 does not.
    const double travel = pressed->y - released.y;
    return travel >= H / 15 ? -1 : travel <= -H / 15 ? 1 : 0;
}

/// The rocket's lane is the one whose height, cut to a whole number, is the rocket's.
bool SpaceGame::moveRocket(int way)
{
    const Clip ship = movie[rocket];
    // While the rocket slides between lanes no height matches, and the gesture is dropped. Lanes
    // must run from top to bottom: from index 2 of four, -1 leads to 1 and 1 to 3, where another 1
    // gives 4 and is refused.
    const auto at = std::ranges::find_if(laneHeights, [&](double y) { return int(y) == int(ship.y()); });
    const auto lane = at - laneHeights.begin() + way;
    if (way == 0 || at == laneHeights.end() || lane < 0 || lane >= std::ssize(laneHeights))
        return false;
    scope.tween(ship, 150ms, {.to = {.y = laneHeights[std::size_t(lane)]}});
    return true;
}

} // namespace zunto
