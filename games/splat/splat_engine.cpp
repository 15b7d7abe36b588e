/*
 * Drives the fall, the presses and the blots for the splat games. `startFalling` prepares
 * everything and makes the first drop; from then on `setLanes` and `armDrop` call each other
 * through a timer until `stopped` is set. A press runs through `spalStart` and `pressed` to the
 * game's `splatted`, and a splash started by `anim` reports back when it is over. `frozen` is
 * separate from `stopped`: it takes the presses away but does not end the drops.
 */
#include "games/splat/splat_engine.h"

#include "games/kit/names.h"
#include "games/splat/contract.h"

namespace zunto {
namespace {

constexpr int spinNumbers = 22;
constexpr int turningClockwise = 10;

// The centres split the width into fifths: a W of 1000 gives lanes at 200, 400, 600 and 800.
LaneRules fourLanes(const SplatRules& rules, double W)
{
    return {.heading = rules.heading,
            .centres = {W / 5, 2 * W / 5, 3 * W / 5, 4 * W / 5},
            .bands = {rules.bands.begin(), rules.bands.end()},
            .speed = rules.fall,
            .entry = rules.entry,
            .exit = rules.exit,
            .park = Reach{.roots = -2}};
}

} // namespace

// `rules` in the call to `fourLanes` is the parameter. The member of that name is declared after
// `lanes` and is not yet built at this point.
SplatEngine::SplatEngine(Stage& stage, std::string_view pack, ScreenForm form, const SplatRules& rules)
    : Game(stage, pack, form), lanes(scope, random, {W, H}, fourLanes(rules, W)), rules(rules)
{
}

void SplatEngine::startFalling(const std::vector<Clip>& items, std::string_view splashName)
{
    if (splashName.empty())
        splashName = splat::splash;
    if (const auto& progress = rules.bar) {
        bar = movie[progress->name].gotoAndStop(1).raise();
        placing(scalingheight(bar, progress->height), W / 2, progress->y * H);
    }
    for (const Clip& item : items)
        lanes.add(scalingheight(item, rules.itemHeight).gotoAndStop(1));
    // Left empty for random picks, which is how `drop` tells the two ways apart.
    if (rules.pick == SplatPick::InTurn)
        inTurn = items;

    for (const Clip& splash : movie.childrenContaining(splat::splash))
        splash.hide();
    for (int k = 1; k <= rules.splashes; ++k)
        animaArray.push_back(scalingheight(movie.child(splashName, k), rules.splashHeight).setX(2 * W).gotoAndStop(1));

    // The numbers that turn clockwise are drawn once a game, before the first drop.
    while (rules.turn != 0 && std::ssize(clockwise) < turningClockwise)
        clockwise.insert(random.randomRange(1, spinNumbers));
    setLanes();
    lanes.fly([this](const Clip& item) {
        raiseToSecond(item);
        spin(item);
        if (bar)
            bar.raise();
        moved(item);
    });
    // Coming back starts a whole new interval. `armDrop` tests `stopped`, so a return after the
    // end brings no drops.
    if (rules.pausesWhileAway)
        pauseWhileAway([this] { tmr.cancel(); }, [this] { armDrop(); });
}

/// Drops one item, if one is free, into another lane than the last.
void SplatEngine::setLanes()
{
    // There may be no item to send; the timer is armed again all the same, and the next interval
    // tries anew.
    const Clip item = drop();
    if (item && !frozen)
        scope.onPress(item, [this](const PointerEvent& press) { spalStart(press); });
    armDrop();
}

/// One that waits, drawn at random; or the item whose turn it is, as long as any waits, which goes back to the start
/// of a lane if it is still in play.
Clip SplatEngine::drop()
{
    const auto prepare = [this](const Clip& item) { dropping(item); };
    if (inTurn.empty())
        return lanes.send(prepare);
    const Clip item = lanes.sendInTurn(inTurn[r], prepare);
    // The turn passes on only when the item was really sent, so one that could not go is tried
    // again at the next drop. With ten items, 9 is followed by 0.
    if (item)
        r = (r + 1) % inTurn.size();
    return item;
}

void SplatEngine::armDrop()
{
    if (stopped)
        return;
    tmr = scope.after(rules.dropInterval, [this] { setLanes(); });
}

void SplatEngine::spalStart(const PointerEvent& press)
{
    pressed(press.listener, press.position);
}

void SplatEngine::pressed(const Clip& item, Point at)
{
    sign = true;
    // The item leaves play before the game hears of the splat, so a `freeze` called from
    // `splatted` deals only with the others.
    lanes.recall(item);
    splatted(item, at);
}

void SplatEngine::stopDropping()
{
    // Cancelling ends the drop that is pending; the flag keeps `armDrop` from starting another.
    stopped = true;
    tmr.cancel();
}

std::optional<char> SplatEngine::setUpLetters() const
{
    movie[splat::letters::loading].gotoAndStop(1).hide();
    movie[splat::letters::startPicture].gotoAndStop(1).hide();
    fitCentred(movie[splat::background], 1.01);
    return content.number() <= ContentKey::letters ? content.letter() : std::nullopt;
}

void SplatEngine::startLetters(char letter)
{
    std::vector<Clip> copies;
    for (int k = 1; k <= splat::letters::ofEachLetter; ++k)
        copies.push_back(movie.child(splat::letters::copiesOf(letter), k));
    startFalling(copies);
}

void SplatEngine::celebrate()
{
    ending.confetitycode(movie[splat::confetti],
                         {.ground = ending::DimmerAsItIs{.dimmer = {.sized = true, .raised = true}},
                          .confetti = {.sized = true, .raised = true}});
}

void SplatEngine::freeze()
{
    stopFalling();
    // The loop below reaches only the items now in play; the flag makes `setLanes` give no press
    // handler to later ones.
    frozen = true;
    for (const Clip& item : lanes.inPlay())
        scope.offPress(item);
}

void SplatEngine::anim(Point at, std::optional<Colour> tint)
{
    // The front splash moves to the back, which keeps the queue in order of last use. With 10
    // splashes, the eleventh splat takes the first one again.
    const Clip splash = animaArray.front();
    animaArray.pop_front();
    animaArray.push_back(splash);
    if (tint)
        splash.setColour(*tint);
    raiseToSecond(splash.moveTo(at).setAlpha(1));
    stepTheBar();
    timelines.playOnce(splash, [this] {
        degrade();
        splashEnded();
        splashFinished();
    });
}

/// A step is shorter than a splash, so it ends while the splash that started it still plays.
void SplatEngine::stepTheBar()
{
    // A splash that starts during a step adds no step of its own. With `splashesToWin` at 0 the
    // second test is true from the start, so a bar moves only in games that set it.
    if (!bar || finished >= rules.splashesToWin || bar.playing() || bar.frame() == bar.frameCount())
        return;
    const int from = bar.frame();
    bar.play();
    barStepping = scope.eachFrame([this, from] {
        // After the first step the bar sets off from a frame that itself carries the label, so the
        // starting frame must not count as the end.
        if (bar.frame() == from || bar.label() != rules.bar->step)
            return;
        bar.stop();
        barStepping.cancel();
    });
}

/// Those that finish after the last one to win only fade the blots.
void SplatEngine::splashFinished()
{
    // Only the splash that makes the count equal wins: for 5, the fifth goes on and the sixth
    // returns here.
    if (rules.splashesToWin == 0 || ++finished != rules.splashesToWin)
        return;
    stopDropping();
    barStepping.cancel();
    if (bar)
        bar.gotoAndStop(bar.frameCount());
    freeze();
    won();
}

/// Every blot fades a little with each splash that finishes.
void SplatEngine::degrade()
{
    // The splash that has just finished fades too: at 0.02 its blot starts at 0.98 and is gone
    // after 50 finishes. `anim` sets the alpha back to 1 on reuse.
    for (const Clip& splash : animaArray)
        splash.setAlpha(splash.alpha() - rules.fadePerSplash);
}

void SplatEngine::wipe() const
{
    for (const Clip& splash : animaArray)
        splash.setX(2 * stage.root().width());
}

void SplatEngine::spin(const Clip& item) const
{
    if (rules.turn != 0)
        item.setRotation(item.rotation() + (clockwise.contains(numberOf(item)) ? rules.turn : -rules.turn));
}

void SplatEngine::armWiper(WipeSound sound)
{
    const Clip wiper = placing(scalingheight(movie[splat::back], 0.16), W - H / 20, H / 20).raise().show();
    scope.onTap(wiper, [this, sound] {
        // The exchange stands first so that each tap clears `sign`, whichever sound rule holds.
        if (std::exchange(sign, false) || sound == WipeSound::EveryTap)
            sounds.play(commonSound("Sfx/SfxSurfaceWipe1"));
        wipe();
    });
}

/// Above everything but the movie's topmost child.
void SplatEngine::raiseToSecond(const Clip& clip) const
{
    // The clip is already a child of the movie, so the count does not grow: of 10 children the top
    // one has index 9, and the clip takes 8.
    movie.addAt(clip, movie.childCount() - 2);
}

} // namespace zunto
