#include "games/activities/collect_activity.h"

#include "games/kit/hint.h"

namespace zunto {

void CollectActivity::start()
{
    content = movie["ccontent"];
    loopSound();
    setGame(content);
    for (int basket = 1; basket <= totalObjs; ++basket)
        content.child("container", basket).gotoAndStop(1);
    content["tapAnim"].gotoAndStop(1).hide();
    layOutPictures();
}

void CollectActivity::offer(const Clip& picture, int basket)
{
    const auto pickUp = [this](const Clip& held) {
        if (soundArr.size() > 1)
            corrSnd.loop(packSound(soundArr[1]));
        Hint::dismiss(content, "feedArrow");
        onDown(held);
    };
    const auto judge = [this, own = content.child("container", basket)](const Clip& held) {
        corrSnd.stop();
        const bool taken = held.overlaps(own);
        if (taken)
            take(held, own);
        onUp(held, taken);
        return taken ? Drop::Taken : Drop::Returned;
    };
    dragging.offer(picture, {.onPickUp = pickUp, .judge = judge});
}

void CollectActivity::take(const Clip& picture, const Clip& basket)
{
    picture.hide();
    basket.gotoAndStop(basket.frame() + 1);
    acceptance = timelines.burst(content["tapAnim"], basket.position() + Point{basket.width(), basket.height()} / 2);
    checkGameOver();
}

void CollectActivity::checkGameOver()
{
    for (int basket = 1; basket <= totalObjs; ++basket)
        if (!content.child("container", basket).atLastFrame())
            return;
    complete();
}

void CollectObjects::layOutPictures()
{
    for (int basket = 1; basket <= totalObjs; ++basket)
        for (const Clip& picture : content.childrenContaining(picturesOf(basket)))
            offer(picture.gotoAndStop(1), basket);
}

void CollectMovingObjects::layOutPictures()
{
    if (totalObjs < 1)
        return;
    noChild = content["container1"].childCount() - 2;
    for (int number = 2; number <= noChild; ++number)
        content.child(picturesOf(1), number).gotoAndStop(1).hide();
    bringPicture();
}

void CollectMovingObjects::bringPicture()
{
    const Clip picture = content.child(picturesOf(1), objDone);
    producing = timelines.playOnce(content["src"]);
    timelines.playOnce(picture, [this, picture] { offer(picture, 1); });
}

void CollectMovingObjects::onUp(const Clip& /*picture*/, bool taken)
{
    if (taken && ++objDone <= noChild)
        bringPicture();
    else if (!taken && soundArr.size() > 2)
        sounds.play(inApp(soundArr[2]));
}

} // namespace zunto
