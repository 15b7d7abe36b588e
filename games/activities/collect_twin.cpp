/*
 * Runs the collecting game on a twin's frame, adding its sounds, hint and celebration to the
 * shared path of press, drop and completion.
 */
#include "games/activities/collect_twin.h"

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
    const bool logoMode = static_cast<bool>(board.find(activities::collect_twin::logo));
    for (int number = 1; number <= baskets(); ++number) {
        const Clip basket = board.child(activities::collect::basket, number);
        // A basket's copies bear their pictures' names, so "container1t1" is found by
        // "container1". Each basket adds its own before any drop can be judged.
        if (logoMode)
            holdCopies(basket.childrenContaining(basket.name()));
        else
            basket.gotoAndStop(1);
        for (const Clip& picture : board.childrenContaining(picturesOf(number)))
            offer(picture.gotoAndStop(1));
    }
}

void CollectTwin::onDown(const Clip& picture)
{
    if (rules.soundLabels)
        takeSoundLabel(picture);
    if (!rules.pickUp.name.empty())
        sounds.play(sound(rules.pickUp));
    Collecting::onDown(picture);
}

void CollectTwin::onReturned(const Clip& /*picture*/)
{
    // Also heard when a picture is dropped over a basket that is not its own.
    sounds.play(sound(twin.wrong));
}

void CollectTwin::onTaken(const Clip& picture, const Clip& basket)
{
    sounds.play(sound(twin.voice));
    // onUp() asks collected() only after this method returns, so the last picture's sounds are
    // started before the celebration.
    Collecting::onTaken(picture, basket);
    sounds.play(rightSound);
}

} // namespace zunto
