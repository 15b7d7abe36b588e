#include "games/activities/collect_activity.h"

#include "games/kit/hint.h"

namespace zunto {

void CollectActivity::start()
{
    content = movie[activities::content];
    loopSound();
    setGame(content);
    for (int basket = 1; basket <= totalObjs; ++basket)
        content.child(activities::collect::basket, basket).gotoAndStop(1);
    content[activities::burst].gotoAndStop(1).hide();
    layOutPictures();
}

void CollectActivity::offer(const Clip& picture, int basket)
{
    const Clip own = content.child(activities::collect::basket, basket);
    dragging.offer(picture, {.onPickUp = [this](const Clip& held) { onDown(held); },
                             .judge = [this, own](const Clip& held) { return onUp(held, own); }});
}

void CollectActivity::onDown(const Clip& /*picture*/)
{
    if (soundArr.size() > 1)
        corrSnd.loop(packSound(soundArr[1]));
    Hint::dismiss(content, activities::collect::hint);
}

Drop CollectActivity::onUp(const Clip& picture, const Clip& basket)
{
    corrSnd.stop();
    if (!picture.overlaps(basket))
        return Drop::Returned;
    picture.hide();
    basket.gotoAndStop(basket.frame() + 1);
    timelines.burst(content[activities::burst], basket.position() + Point{basket.width(), basket.height()} / 2);
    checkGameOver();
    return Drop::Taken;
}

void CollectActivity::checkGameOver()
{
    for (int basket = 1; basket <= totalObjs; ++basket)
        if (!content.child(activities::collect::basket, basket).atLastFrame())
            return;
    complete();
}

void CollectObjects::layOutPictures()
{
    for (int basket = 1; basket <= totalObjs; ++basket)
        for (const Clip& picture : content.childrenContaining(picturesOf(basket)))
            offer(picture.gotoAndStop(1), basket);
}

void CollectObjects::onDown(const Clip& picture)
{
    CollectActivity::onDown(picture.gotoAndStop(2));
}

Drop CollectObjects::onUp(const Clip& picture, const Clip& basket)
{
    return CollectActivity::onUp(picture.gotoAndStop(1), basket);
}

void CollectMovingObjects::layOutPictures()
{
    if (totalObjs < 1)
        return;
    noChild = content.child(activities::collect::basket, 1).childCount() - 2;
    for (int number = 2; number <= noChild; ++number)
        content.child(picturesOf(1), number).gotoAndStop(1).hide();
    bringPicture();
}

void CollectMovingObjects::bringPicture()
{
    const Clip picture = content.child(picturesOf(1), objDone);
    timelines.playOnce(content[activities::collect::box]);
    timelines.playOnce(picture, [this, picture] { offer(picture, 1); });
}

Drop CollectMovingObjects::onUp(const Clip& picture, const Clip& basket)
{
    const Drop drop = CollectActivity::onUp(picture, basket);
    if (drop == Drop::Taken && ++objDone <= noChild)
        bringPicture();
    if (drop == Drop::Returned && soundArr.size() > 2)
        sounds.play(inApp(soundArr[2]));
    return drop;
}

} // namespace zunto
