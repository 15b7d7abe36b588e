/*
 * Plays rounds in which one verb swims among two nouns, and a release wins if the verb is anywhere
 * among the fish under the hook. `start` scales the clips once; `scalingAndPlacing`, `onBegin` and
 * `onStart` then run in that order for each round. A right catch leaves a pull pending, which
 * `onRest` carries out once the hook is back. `goToNext` counts the round in `adder` and either
 * sets up another or goes to `finale`. The instruction repeats on a timer, `tmr`, that runs
 * alongside until the finale cancels it.
 */
#include "games/spelling/fisshing_verb_game.h"
#include "games/spelling/contract.h"

#include "games/kit/draws.h"
#include "games/kit/words/parts_of_speech.h"
#include "games/kit/words/praise.h"

#include <cmath>

namespace zunto {

namespace fishing = spelling::fishing;
namespace {

constexpr int roundsAGame = 3;
constexpr int pullFrom = 7;
constexpr Duration repeatAfter = 5000ms;
constexpr Duration bobLeg = 1500ms;
// Bounds the redraws, so that a screen too narrow for the spacing cannot hold up the deal.
constexpr int spacingTries = 20;
constexpr const char* instructionName = fishing::verbs::instruction;

} // namespace

void FisshingVerbGame::start()
{
    sounds.stopAll();
    boat = movie[fishing::boat];
    // Must be read before the scaling below changes the height: `onStart` works out the line's
    // start from the unscaled value.
    adjustment = boat.height();
    placing(scalingheight(boat, 0.4), 0.05 * W, 0.6 * H).show();
    scalingwidth(movie[fishing::verbs::panel].gotoAndStop(1), 0.5).hide();
    fitCentred(movie[fishing::verbs::stars].gotoAndStop(1), 1.01).hide();
    scalingheight(movie[fishing::verbs::hand], 0.1).hide().setInput(Input::None);
    const Clip aniBoat = movie[fishing::moments].gotoAndStop(1);
    aniBoat[fishing::idle][fishing::hook].gotoAndStop(1);
    scalingheight(aniBoat, 0.4);
    music.loopOnceLoaded(packSound(fishing::music));
    scalingAndPlacing();
}

void FisshingVerbGame::scalingAndPlacing()
{
    layOut();
    boat.show();
    movie[fishing::moments].hide();
    movie[fishing::lose].hide();
    movie[fishing::verbs::life].gotoAndStop(1);
    hook.gotoAndStop(1)[fishing::glint].gotoAndStop(1);
    boat.clearDrawing();
    onBegin();
}

void FisshingVerbGame::onBegin()
{
    // Taken from the fresh layout, before the tutorial sets the hook moving, because `tweenUp`
    // brings the hook back to this height.
    yy = hook.y();
    if (firstTimeGame)
        Tutorial1();
    movie[fishing::verbs::life].gotoAndStop(1);
    readyTheBoat();
    onStart();
}

/// The panel comes down, and a hand points at the hook while it bobs, until the child takes it.
void FisshingVerbGame::Tutorial1()
{
    firstTimeGame = false;
    tutorialShown = true;
    const Clip panel = movie[fishing::verbs::panel];
    // A panel 200 high starts at y = -100 and slides to y = 100.
    panel.moveTo({W / 2, -panel.height() / 2}).show();
    scope.tween(panel, 1s, {.to = {.y = panel.height() / 2}});
    const Clip hand = movie[fishing::verbs::hand].show();
    // The hook's position is in the boat's space, so it is converted before the hand, which lies
    // in the movie, can follow it.
    const auto follow = [this, hand] { hand.moveTo(boat.toRoot(hook.position() + Point{0, hook.height() / 2})); };
    follow();
    handFollows = scope.eachFrame(follow);
    tweenDown();
}

void FisshingVerbGame::tweenDown()
{
    // Each leg starts the other as it ends, so the bob goes on until it is killed. `bob` holds the
    // leg in progress, which is why both methods assign it.
    bob = scope.tween(hook, bobLeg, {.to = {.y = H / 10}, .onEnd = [this] { tweenUp(); }});
}

void FisshingVerbGame::tweenUp()
{
    bob = scope.tween(hook, bobLeg, {.to = {.y = yy}, .onEnd = [this] { tweenDown(); }});
}

void FisshingVerbGame::onHookTaken()
{
    // The bob and the hand belong to the first round, so later drags have nothing to stop.
    if (!tutorialShown)
        return;
    tutorialShown = false;
    // A bob left running would go on setting the hook's height while the child drags it.
    bob.kill();
    handFollows.cancel();
    movie[fishing::verbs::hand].hide();
}

void FisshingVerbGame::onStart()
{
    tutorialTimer();
    instruction = sounds.play(packSound(instructionName));
    WordVerbArr = shuffled(random, verbWordList);
    WrongArray = shuffled(random, nounWordList);
    verb = WordVerbArr.at(std::size_t(random.randomRange(0, int(WordVerbArr.size()) - 1)));
    // The first entry is a view of the member `verb`, so `verb` must not be reassigned while these
    // words are in use.
    std::vector<std::string_view> words{verb};
    for (int noun = 0; noun < 2; ++noun)
        words.push_back(WrongArray.at(std::size_t(random.randomRange(0, int(WrongArray.size()) - 1))));
    armHook();
    // The field holds the verb but stays hidden, as showing it would give the answer away.
    movie[fishing::background][fishing::prompt].field(fishing::promptField).setText(verb).hide();
    // Must come before `enterPlay`, whose calls to `spacedX` measure from the last entry here.
    placedX.clear();
    enterPlay(
        shuffled(random, words), [this](std::size_t k) { return spacedX(k); },
        [this](std::size_t) { return randomRange(0.7 * H, 0.93 * H); });
    watch(boat[fishing::rodTip].position() + Point{0.01 * adjustment, -0.06 * adjustment});
}

/// Apart from the fish before by two fish widths, where the screen has room; else where the last draw fell.
double FisshingVerbGame::spacedX(std::size_t k)
{
    const double apart = 2 * movie[contract::numbered(fishing::fish, 1)].width();
    double x = randomRange(0.1 * W, 0.9 * W);
    // With fish 100 wide, `apart` is 200: after a fish at 500, a draw of 620 is drawn again and
    // one of 720 stands. After 20 redraws the last one stands, however close. The test of `k`
    // comes first because `placedX` is still empty for the first fish.
    for (int again = 0; k > 0 && std::abs(x - placedX.back()) < apart && again < spacingTries; ++again)
        x = randomRange(0.1 * W, 0.9 * W);
    placedX.push_back(x);
    return x;
}

void FisshingVerbGame::tutorialTimer()
{
    // Both a new round and a right catch come here with a repeat possibly pending; cancelling it
    // restarts the wait.
    tmr.cancel();
    tmr = scope.after(repeatAfter, [this] { RepeatSound(); });
}

void FisshingVerbGame::RepeatSound()
{
    // The next wait begins when the sound ends, so the five seconds are counted from then and the
    // instruction does not overlap itself.
    instruction = sounds.play(packSound(instructionName), [this] { tutorialTimer(); });
}

void FisshingVerbGame::onUp(const std::vector<std::size_t>& overlapping)
{
    // The whole list is searched, so a hook lying over a noun and the verb together still wins.
    const auto right = std::ranges::find_if(overlapping, [this](std::size_t fish) { return labelOf(fish) == verb; });
    if (right == overlapping.end()) {
        for (const std::size_t fish : overlapping) {
            sounds.play(commonSound("emotions/UhohLady1"));
            flee(fish);
        }
        return;
    }
    sounds.play(packVoice(verb));
    instruction.stop();
    caught(*right);
    // The false keeps the fish from swimming back during the pull.
    for (std::size_t fish = 0; fish < 3; ++fish)
        flee(fish, false);
    Success();
    tutorialTimer();
}

/// A burst of stars over the screen.
void FisshingVerbGame::Success()
{
    sounds.play(commonSound("Sfx/SfxWindChime1"));
    timelines.playAndHide(movie[fishing::verbs::stars].moveTo(centre()));
}

void FisshingVerbGame::onRest()
{
    if (pullPending)
        pull(commonSound("whistle/Whistle18"));
}

void FisshingVerbGame::goToNext()
{
    // Counts of 1 and 2 lead to another round, and 3 leads to the finale.
    ++adder;
    boat.gotoAndStop(1);
    hook.gotoAndStop(1);
    if (adder >= roundsAGame)
        return finale();
    // The next round calls `watch` again, so this round's frame handler has to end first.
    stopWatching();
    for (const char* part : {fishing::finale, fishing::moments})
        movie[part].hide();
    movie[fishing::finale].gotoAndStop(1);
    aniMonster().gotoAndStop(pullFrom);
    for (int k = 1; k <= 6; ++k)
        movie.child(fishing::fish, k).show();
    scalingAndPlacing();
}

void FisshingVerbGame::finale()
{
    // Otherwise the instruction would come up again during the cheering.
    tmr.cancel();
    for (const char* sound : {"laugh/LaughCartoon7", "other sounds/BalloonBurst2", "emotions/Cheerkids1"})
        sounds.play(commonSound(sound));
    sounds.play(drawPraise(praiseVoices12));
    celebrate();
    const Clip aniBoat = movie[fishing::moments];
    // The label is looked at frame by frame, so the sound plays on every tick that finds the
    // animation at a landing.
    boing = scope.eachFrame([this, aniBoat] {
        if (aniBoat.childAt(0).label() == fishing::verbs::landing)
            sounds.play(commonSound("boing/Boing1"));
    });
}

} // namespace zunto
