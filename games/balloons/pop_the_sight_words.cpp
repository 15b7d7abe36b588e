/*
 * Keeps a score that each tap raises by five and the screen shows. Up to the score to beat, a tap
 * bursts its balloon and speaks its word; the tap that passes it bursts every balloon instead, and
 * the game finishes when the victory clip has played.
 */
#include "games/balloons/pop_the_sight_words.h"

#include "games/balloons/contract.h"
#include "games/kit/names.h"

namespace zunto {
namespace {

constexpr int pointsForAPop = 5;
// To be passed, not just reached: ten pops make 50 and play goes on, the eleventh makes 55 and
// wins.
constexpr int scoreToBeat = 50;

} // namespace

void PopTheSightWords::start()
{
    music.loop(packSound(balloons::sightWords::music));
    showScore();
    for (int number = 1; number <= std::ssize(balloons::aryWord1); ++number) {
        const Clip balloon = movie.child(balloons::balloon, number);
        balloon.gotoAndStop(1)[balloons::whole].gotoAndStop(1);
        lanes.add(scalingheight(balloon, 0.45));
    }
    startRising();
}

void PopTheSightWords::showScore() const
{
    movie[balloons::sightWords::score]
        .field(balloons::sightWords::scoreField)
        .setText("Score :  " + std::to_string(runs));
}

void PopTheSightWords::popBub(const Clip& balloon)
{
    runs += pointsForAPop;
    showScore();
    if (runs > scoreToBeat) {
        celebrate();
        return;
    }
    burst(balloon);
    sounds.play(packSound(random.pick(balloons::randomSound)));
    // Balloons are numbered from 1 and the words from 0, so balloon 3 speaks `aryWord1[2]`.
    sounds.play(packSound(balloons::aryWord1[numberOf(balloon) - 1]));
}

void PopTheSightWords::celebrate()
{
    stopRising();
    for (const Clip& balloon : numberedChildren(movie, balloons::balloon)) {
        // Without its tap, a balloon still in flight cannot raise the score and celebrate a second
        // time.
        scope.offTap(balloon);
        burst(balloon);
        timelines.atEnd(balloon[balloons::burst], [balloon] { balloon.gotoAndStop(1).hide(); });
    }
    sounds.play(packSound(balloons::sightWords::cheer));
    timelines.playOnce(fitCentred(movie[balloons::sightWords::victory].gotoAndStop(1), 1.01), [this] { levelClear(); });
}

void PopTheSightWords::levelClear()
{
    movie[balloons::sightWords::victory].gotoAndStop(1).hide();
    finish();
}

} // namespace zunto
