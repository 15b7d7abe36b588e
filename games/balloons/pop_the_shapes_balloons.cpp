#include "games/balloons/pop_the_shapes_balloons.h"

#include "games/balloons/balloon_words.h"
#include "games/kit/words/praise.h"

namespace zunto {

void PopTheShapesBalloons::start()
{
    silenceAllAtTearDown();
    scalingheight(movie["victoryAnimation"], 1.01).hide();
    fitCentred(movie["confity"].gotoAndStop(1), 1.01).hide();
    movie["homeBg"].hide();
    const Clip loadingScreen = movie["loadingScreen"].hide();
    loadingScreen.gotoAndStop(loadingScreen.frameCount() - 1);
    for (const Clip& balloon : balloonsOfContent()) {
        balloon.gotoAndStop("bub")["bub"].gotoAndStop(1);
        pool(balloon, 0.3);
    }

    music.loopOnceLoaded(packSound("Bg5"));
    sounds.play(packSound("pop the balloons_Voxa"));
    startRising();
}

void PopTheShapesBalloons::popBub(const Clip& balloon)
{
    burst(balloon);
    sounds.play(commonSound("other sounds/" + std::string{random.pick(balloonBursts)}));
    if (contentWithin(balloonShapes.size()))
        sounds.play(packSound(std::string{balloonShapes[contentNumber - 1]} + "_Voxa"));
    if (++count == 10)
        celebrate();
}

void PopTheShapesBalloons::celebrate()
{
    stopRising();
    for (const Clip& balloon : movie.childrenContaining("bub"))
        balloon.hide();
    sounds.play(drawPraise(praiseVoices12));
    sounds.playInTurn({commonSound("emotions/Cheerkids1"), commonVoice("Amazing!_Voxa")});
    confetitycode(movie["confity"], {.randomLayout = false, .cheer = false});
}

} // namespace zunto
