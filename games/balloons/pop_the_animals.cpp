/*
 * Sends a balloon up at once and another every 1.5 seconds, while a check on each frame recalls
 * those whose own timelines are running out. A tap puts its balloon into `bursting`, and the end
 * of the burst counts the pop even if the check has recalled the balloon by then. The fifth
 * counted pop cancels the spawning and the check, and brings the confetti.
 */
#include "games/balloons/pop_the_animals.h"

#include "games/balloons/contract.h"

namespace zunto {
namespace {

constexpr int popsToWin = 5;

const Clip& madeWhole(const Clip& balloon)
{
    balloon[balloons::whole].show();
    balloon[balloons::burst].hide();
    return balloon.gotoAndStop(1);
}

} // namespace

void PopTheAnimals::start()
{
    music.loop(packSound(balloons::animals::music));
    for (const Clip& balloon : balloonsOfContent())
        lanes.add(scalingheight(madeWhole(balloon), 0.45));
    fitCentred(movie[balloons::background], 1);
    walk = scope.eachFrame([this] { checkBub(); });
    setLanes();
    spawnTimer = scope.every(1500ms, [this] { setLanes(); });
}

void PopTheAnimals::checkBub()
{
    for (const Clip& balloon : lanes.inPlay()) {
        // Met one frame before the last: a balloon of 100 frames is recalled at 99.
        if (balloon.frame() >= balloon.frameCount() - 1) {
            std::erase(bursting, balloon); // Its burst, if any, goes on unseen and still counts.
            lanes.recall(madeWhole(balloon));
        }
    }
}

void PopTheAnimals::popBub(const Clip& balloon)
{
    balloon[balloons::whole].hide();
    bursting.push_back(balloon);
    timelines.playOnce(balloon[balloons::burst], [this, balloon] { popComplete(balloon); });
    sounds.play(commonSound("other sounds/BalloonBurst2"));
    if (const auto animal = content.row(balloons::CharSndArr))
        sounds.play(packVoice(*animal));
}

void PopTheAnimals::popComplete(const Clip& balloon)
{
    // The walk may have freed the balloon meanwhile, and a spawn tick sent it up again.
    if (std::erase(bursting, balloon) > 0)
        lanes.recall(madeWhole(balloon));
    // Equality matters: a burst still playing at the win makes the count 6 when it ends, and must
    // not bring the confetti again.
    if (++adder != popsToWin)
        return;
    spawnTimer.cancel();
    walk.cancel();
    ending.confetitycode(movie[balloons::confetti],
                         {.ground = ending::Dimmed{{.sized = true}}, .confetti = {.sized = true}});
}

} // namespace zunto
