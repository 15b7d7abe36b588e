/*
 * Readies the screen, gives the content number's balloons to the lanes and starts the rise. Each
 * tap bursts its balloon with a drawn sound and, where the content has a row in `soundArray`,
 * speaks the shape. The tenth tap, counted at once and not at the end of its burst, goes on to the
 * praise and confetti.
 */
#include "games/balloons/pop_the_shapes_balloons.h"

#include "games/balloons/contract.h"
#include "games/kit/words/praise.h"

namespace zunto {
namespace {

constexpr int popsToWin = 10;

} // namespace

void PopTheShapesBalloons::start()
{
    using namespace balloons;
    scalingheight(movie[shapes::victory], 1.01).hide();
    ending.hide(fitCentred(movie[confetti], 1.01));
    movie[shapes::home].hide();
    const Clip loadingScreen = movie[shapes::loading].hide();
    loadingScreen.gotoAndStop(loadingScreen.frameCount() - 1);
    for (const Clip& balloon : balloonsOfContent()) {
        balloon.gotoAndStop(whole)[whole].gotoAndStop(1);
        lanes.add(scalingheight(balloon, 0.3));
    }

    music.loopOnceLoaded(packSound(shapes::music));
    sounds.play(packSound(shapes::instruction));
    startRising();
}

void PopTheShapesBalloons::popBub(const Clip& balloon)
{
    burst(balloon);
    sounds.play(commonSound("other sounds/" + std::string{random.pick(balloons::randomSound)}));
    if (const auto shape = content.row(balloons::soundArray))
        sounds.play(packVoice(*shape));
    // Only the exact count celebrates, so an eleventh pop could not do so again.
    if (++count == popsToWin)
        celebrate();
}

void PopTheShapesBalloons::celebrate()
{
    // The spawning stops before the balloons are hidden, or a later tick could send one up behind
    // the confetti.
    stopRising();
    for (const Clip& balloon : movie.childrenContaining(balloons::balloon))
        balloon.hide();
    sounds.play(drawPraise(praiseVoices12));
    sounds.playInTurn({commonSound("emotions/Cheerkids1"), commonVoice("Amazing!_Voxa")});
    ending.confetitycode(movie[balloons::confetti], {.randomLayout = false, .noise = ending::Quiet{}});
}

} // namespace zunto
