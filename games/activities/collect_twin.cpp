#include "games/activities/collect_twin.h"

#include "games/kit/hint.h"

namespace zunto {

void CollectTwin::start()
{
    board = openTwin();
    if (rules.burst)
        scalingheight(movie[activities::burst], 0.15);
    if (!rules.hint.empty())
        board[rules.hint].show().gotoAndPlay(1);
    layOutPictures();
}

void CollectTwin::layOutPictures()
{
    logoMode = static_cast<bool>(board.find(activities::collect_twin::logo));
    for (int number = 1; number <= baskets(); ++number) {
        const Clip basket = board.child(activities::collect::basket, number);
        if (logoMode) {
            for (const Clip& copy : basket.childrenContaining(basket.name())) {
                copy.hide();
                ++copies;
            }
        } else {
            basket.gotoAndStop(1);
        }
        for (const Clip& picture : board.childrenContaining(picturesOf(number)))
            offer(picture.gotoAndStop(1));
    }
}

void CollectTwin::onDown(const Clip& picture)
{
    picture.gotoAndStop(2);
    if (rules.soundLabels)
        takeSoundLabel(picture);
    if (!rules.pickUp.name.empty())
        sounds.play(sound(rules.pickUp));
    if (!rules.hint.empty())
        Hint::dismiss(board, rules.hint);
}

Clip CollectTwin::targetOf(const Clip& picture) const
{
    const Clip basket = basketOf(picture);
    return picture.overlaps(basket) ? basket : Clip{};
}

Drop CollectTwin::onUp(const Clip& picture)
{
    const Drop drop = Collecting::onUp(picture.gotoAndStop(1));
    if (drop == Drop::Returned)
        sounds.play(sound(twin.wrong));
    return drop;
}

void CollectTwin::onTaken(const Clip& picture, const Clip& basket)
{
    sounds.play(sound(twin.voice));
    if (rules.burst) {
        const Point centre = basket.position() + Point{basket.width(), basket.height()} / 2;
        timelines.burst(movie[activities::burst], movie.fromRoot(board.toRoot(centre)));
    }
    if (logoMode)
        basket[picture.name()].show();
    else
        basket.gotoAndStop(basket.frame() + 1);
    sounds.play(rightSound);
}

bool CollectTwin::collected() const
{
    return logoMode ? allDone == copies : Collecting::collected();
}

} // namespace zunto
