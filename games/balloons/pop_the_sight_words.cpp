#include "games/balloons/pop_the_sight_words.h"

#include "games/balloons/balloon_words.h"
#include "games/kit/names.h"

namespace zunto {

void PopTheSightWords::start()
{
    silenceAllAtTearDown();
    music.loop(packSound("PopTheSightWordsBG"));
    showScore();
    for (int number = 1; number <= std::ssize(aryWord1); ++number) {
        const Clip balloon = balloons.emplace_back(movie.child("bub", number));
        balloon.gotoAndStop(1)["bub"].gotoAndStop(1);
        pool(balloon, 0.45);
    }
    startRising();
}

void PopTheSightWords::showScore() const
{
    movie["scoretxt"].field("txt").setText("Score :  " + std::to_string(runs));
}

void PopTheSightWords::popBub(const Clip& balloon)
{
    runs += 5;
    showScore();
    if (runs > 50)
        return celebrate();
    burst(balloon);
    sounds.play(packSound(random.pick(balloonBursts)));
    sounds.play(packSound(aryWord1[numberOf(balloon) - 1]));
}

void PopTheSightWords::celebrate()
{
    stopRising();
    for (const Clip& balloon : balloons) {
        scope.offTap(balloon);
        burst(balloon);
        timelines.atEnd(balloon["blast"], [balloon] { balloon.gotoAndStop(1).hide(); });
    }
    sounds.play(packSound("Cheerkids1"));
    timelines.playAndHide(fitCentred(movie["victoryAnimationEnd"].gotoAndStop(1), 1.01), [this] { finish(); });
}

} // namespace zunto
