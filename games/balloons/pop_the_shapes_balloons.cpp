#include "games/balloons/pop_the_shapes_balloons.h"

#include "games/kit/words/balloon_words.h"
#include "games/kit/words/praise.h"

namespace zunto {
namespace {

constexpr int popsToWin = 10;

} // namespace

void PopTheShapesBalloons::start()
{
    scalingheight(movie["victoryAnimation"], 1.01).hide();
    ending.hide(fitCentred(movie["confity"], 1.01));
    movie["homeBg"].hide();
    const Clip loadingScreen = movie["loadingScreen"].hide();
    loadingScreen.gotoAndStop(loadingScreen.frameCount() - 1);
    for (const Clip& balloon : balloonsOfContent()) {
        balloon.gotoAndStop("bub")["bub"].gotoAndStop(1);
        lanes.add(scalingheight(balloon, 0.3));
    }

    music.loopOnceLoaded(packSound("Bg5"));
    sounds.play(packSound("pop the balloons_Voxa"));
    startRising();
}

void PopTheShapesBalloons::popBub(const Clip& balloon)
{
    burst(balloon);
    sounds.play(commonSound("other sounds/" + std::string{random.pick(balloons::randomSound)}));
    if (const auto shape = content.row(balloons::soundArray))
        sounds.play(packVoice(*shape));
    if (++count == popsToWin)
        celebrate();
}

void PopTheShapesBalloons::celebrate()
{
    stopRising();
    for (const Clip& balloon : movie.childrenContaining("bub"))
        balloon.hide();
    sounds.play(drawPraise(praiseVoices12));
    sounds.playInTurn({commonSound("emotions/Cheerkids1"), commonVoice("Amazing!_Voxa")});
    ending.confetitycode(movie["confity"], {.randomLayout = false, .noise = ending::Quiet{}});
}

} // namespace zunto
