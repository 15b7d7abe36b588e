#include "games/splat/pop_the_abc.h"

#include "games/splat/contract.h"

namespace zunto {
namespace {

using namespace splat;

constexpr int burstsToWin = 5;
constexpr SplatRules risingBalloons{
    .itemHeight = 0.3,
    .splashes = letters::splashes,
    .dropInterval = 1000ms,
    .bands = sameBands(1 / 2.5),
    .fall = 1.0 / 60,
    .heading = Heading::Up,
    .entry = {.screens = 1.1},
    .exit = {.roots = -1.5},
    .pick = SplatPick::InTurn,
};

} // namespace

PopTheABC::PopTheABC(Stage& stage) : SplatEngine(stage, balloons::key, ScreenForm::FullScreen, risingBalloons) {}

void PopTheABC::start()
{
    movie[back].hide();
    music.loop(packSound(balloons::music));
    sounds.play(packSound(balloons::instruction));
    // A number that names no letter has the music and the instruction, and nothing rises.
    if (const std::optional<char> letter = setUpLetters())
        startLetters(*letter);
}

void PopTheABC::dropping(const Clip& balloon)
{
    balloon[balloons::whole].show();
    balloon[balloons::burst].gotoAndStop(1).hide();
}

/// The balloon bursts where it is. What is left of it stays until its turn comes again.
void PopTheABC::pressed(const Clip& balloon, Point /*at*/)
{
    balloon[balloons::whole].hide();
    const Clip blast = balloon[balloons::burst];
    sounds.play(commonSound("other sounds/BalloonBurst2"));
    if (++adder < burstsToWin) {
        scope.offPress(balloon);
        lanes.withdraw(balloon);
        sounds.play(packSound(letters::voiceOf(*content.letter())));
        timelines.playOnce(blast);
        // Each burst ends by itself, also one that still plays after the fifth.
        timelines.atFrame(blast, blast.frameCount() - 1, [this, balloon, blast] {
            blast.gotoAndStop(blast.frameCount());
            lanes.add(balloon);
        });
        return;
    }
    freeze();
    stopDropping();
    timelines.playOnce(blast, [this] { celebrate(); });
}

} // namespace zunto
