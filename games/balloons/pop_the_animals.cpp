#include "games/balloons/pop_the_animals.h"

#include "games/balloons/balloon_words.h"

#include <algorithm>

namespace zunto {
namespace {

constexpr int popsToWin = 5;

const Clip& madeWhole(const Clip& balloon)
{
    balloon["bub"].show();
    balloon["blast"].hide();
    return balloon.gotoAndStop(1);
}

} // namespace

void PopTheAnimals::start()
{
    silenceAllAtTearDown();
    music.loop(packSound("PopTheAnimalsBG"));
    for (const Clip& balloon : balloonsOfContent())
        pool(madeWhole(balloon), 0.45);
    fitCentred(movie["bg"], 1);
    walk = scope.eachFrame([this] { checkBub(); });
    setLanes();
    spawnTimer = scope.every(1500ms, [this] { setLanes(); });
}

void PopTheAnimals::checkBub()
{
    for (const Clip& balloon : std::vector{usedPool})
        if (balloon.frame() >= balloon.frameCount() - 1)
            recall(madeWhole(balloon));
}

void PopTheAnimals::popBub(const Clip& balloon)
{
    balloon["bub"].hide();
    timelines.playOnce(balloon["blast"], [this, balloon] { popComplete(balloon); });
    sounds.play(commonSound("other sounds/BalloonBurst2"));
    if (contentWithin(balloonAnimals.size()))
        sounds.play(packSound(std::string{balloonAnimals[contentNumber - 1]} + "_Voxa"));
}

void PopTheAnimals::popComplete(const Clip& balloon)
{
    // The balloon may have reached the top, and been freed, while it burst.
    if (std::ranges::count(usedPool, balloon) > 0)
        recall(madeWhole(balloon));
    if (++adder != popsToWin)
        return;
    spawnTimer.cancel();
    walk.cancel();
    confetitycode(movie["confity"], {.dimmed = true, .dimmer = {.sized = true}, .confetti = {.sized = true}});
}

} // namespace zunto
