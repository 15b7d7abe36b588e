#include "games/spelling/fisshing_verb_game.h"

#include "games/kit/draws.h"
#include "games/kit/words/parts_of_speech.h"
#include "games/kit/words/praise.h"

#include <cmath>

namespace zunto {
namespace {

constexpr int roundsAGame = 3;
constexpr int pullFrom = 7;
constexpr Duration repeatAfter = 5000ms;
constexpr Duration bobLeg = 1500ms;
constexpr int spacingTries = 20;
constexpr const char* instructionName = "daze rud oredu_Voxa";

} // namespace

void FisshingVerbGame::start()
{
    sounds.stopAll();
    boat = movie["boat"];
    adjustment = boat.height();
    placing(scalingheight(boat, 0.4), 0.05 * W, 0.6 * H).show();
    scalingwidth(movie["Panel"].gotoAndStop(1), 0.5).hide();
    fitCentred(movie["victoryAnimation"].gotoAndStop(1), 1.01).hide();
    scalingheight(movie["handDrag"], 0.1).hide().setInput(Input::None);
    const Clip aniBoat = movie["aniBoat"].gotoAndStop(1);
    aniBoat["idle"]["pnt2"].gotoAndStop(1);
    scalingheight(aniBoat, 0.4);
    music.loopOnceLoaded(packSound("fishing"));
    scalingAndPlacing();
}

void FisshingVerbGame::scalingAndPlacing()
{
    layOut();
    boat.show();
    movie["aniBoat"].hide();
    movie["lose"].hide();
    movie["life"].gotoAndStop(1);
    hook.gotoAndStop(1)["hook"].gotoAndStop(1);
    boat.clearDrawing();
    onBegin();
}

void FisshingVerbGame::onBegin()
{
    yy = hook.y();
    if (firstTimeGame)
        Tutorial1();
    movie["life"].gotoAndStop(1);
    readyTheBoat();
    onStart();
}

/// The panel comes down, and a hand points at the hook while it bobs, until the child takes it.
void FisshingVerbGame::Tutorial1()
{
    firstTimeGame = false;
    tutorialShown = true;
    const Clip panel = movie["Panel"];
    panel.moveTo({W / 2, -panel.height() / 2}).show();
    scope.tween(panel, 1s, {.to = {.y = panel.height() / 2}});
    const Clip hand = movie["handDrag"].show();
    const auto follow = [this, hand] { hand.moveTo(boat.toRoot(hook.position() + Point{0, hook.height() / 2})); };
    follow();
    handFollows = scope.eachFrame(follow);
    tweenDown();
}

void FisshingVerbGame::tweenDown()
{
    bob = scope.tween(hook, bobLeg, {.to = {.y = H / 10}, .onEnd = [this] { tweenUp(); }});
}

void FisshingVerbGame::tweenUp()
{
    bob = scope.tween(hook, bobLeg, {.to = {.y = yy}, .onEnd = [this] { tweenDown(); }});
}

void FisshingVerbGame::onHookTaken()
{
    if (!tutorialShown)
        return;
    tutorialShown = false;
    bob.kill();
    handFollows.cancel();
    movie["handDrag"].hide();
}

void FisshingVerbGame::onStart()
{
    tutorialTimer();
    instruction = sounds.play(packSound(instructionName));
    WordVerbArr = shuffled(random, verbWordList);
    WrongArray = shuffled(random, nounWordList);
    verb = WordVerbArr.at(std::size_t(random.randomRange(0, int(WordVerbArr.size()) - 1)));
    std::vector<std::string_view> words{verb};
    for (int noun = 0; noun < 2; ++noun)
        words.push_back(WrongArray.at(std::size_t(random.randomRange(0, int(WrongArray.size()) - 1))));
    armHook();
    movie["bg"]["ques"].field("question").setText(verb).hide();
    placedX.clear();
    enterPlay(
        shuffled(random, words), [this](std::size_t k) { return spacedX(k); },
        [this](std::size_t) { return randomRange(0.7 * H, 0.93 * H); });
    watch(boat["pnt1"].position() + Point{0.01 * adjustment, -0.06 * adjustment});
}

/// Apart from the fish before by two fish widths, where the screen has room; else where the last draw fell.
double FisshingVerbGame::spacedX(std::size_t k)
{
    const double apart = 2 * movie["fish1"].width();
    double x = randomRange(0.1 * W, 0.9 * W);
    for (int again = 0; k > 0 && std::abs(x - placedX.back()) < apart && again < spacingTries; ++again)
        x = randomRange(0.1 * W, 0.9 * W);
    placedX.push_back(x);
    return x;
}

void FisshingVerbGame::tutorialTimer()
{
    tmr.cancel();
    tmr = scope.after(repeatAfter, [this] { RepeatSound(); });
}

void FisshingVerbGame::RepeatSound()
{
    instruction = sounds.play(packSound(instructionName), [this] { tutorialTimer(); });
}

void FisshingVerbGame::onUp(const std::vector<std::size_t>& overlapping)
{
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
    for (std::size_t fish = 0; fish < 3; ++fish)
        flee(fish, false);
    Success();
    tutorialTimer();
}

/// A burst of stars over the screen.
void FisshingVerbGame::Success()
{
    sounds.play(commonSound("Sfx/SfxWindChime1"));
    timelines.playAndHide(movie["victoryAnimation"].moveTo(centre()));
}

void FisshingVerbGame::onRest()
{
    if (pullPending)
        pull(commonSound("whistle/Whistle18"));
}

void FisshingVerbGame::goToNext()
{
    ++adder;
    boat.gotoAndStop(1);
    hook.gotoAndStop(1);
    if (adder >= roundsAGame)
        return finale();
    stopWatching();
    for (const char* part : {"ani", "aniBoat"})
        movie[part].hide();
    movie["ani"].gotoAndStop(1);
    aniMonster().gotoAndStop(pullFrom);
    for (int k = 1; k <= 6; ++k)
        movie.child("fish", k).show();
    scalingAndPlacing();
}

void FisshingVerbGame::finale()
{
    tmr.cancel();
    for (const char* sound : {"laugh/LaughCartoon7", "other sounds/BalloonBurst2", "emotions/Cheerkids1"})
        sounds.play(commonSound(sound));
    sounds.play(drawPraise(praiseVoices12));
    celebrate();
    const Clip aniBoat = movie["aniBoat"];
    boing = scope.eachFrame([this, aniBoat] {
        if (aniBoat.childAt(0).label() == "boing")
            sounds.play(commonSound("boing/Boing1"));
    });
}

} // namespace zunto
