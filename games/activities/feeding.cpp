#include "games/activities/feeding.h"

#include "games/kit/hint.h"
#include "games/kit/names.h"

#include <charconv>

namespace zunto {
namespace {

/// The number that a food's name ends with, which is the request that it answers.
int requestOf(std::string_view name)
{
    const std::size_t last = name.find_last_not_of("0123456789");
    int number = 0;
    if (last != std::string_view::npos)
        std::from_chars(name.data() + last + 1, name.data() + name.size(), number);
    return number;
}

} // namespace

template <class Frame>
void Feeding<Frame>::layOutFoods(const Clip& clip, int feeds)
{
    scene = clip;
    numOfObjs = feeds;
    animal = scene[activities::feed::animal].gotoAndStop(1);
    for (const Clip& food : scene.childrenContaining(activities::picture)) {
        dragging.offer(food.gotoAndStop(1), {.onPickUp =
                                                 [this](const Clip& held) {
                                                     held.gotoAndStop(2);
                                                     if (const auto sound = heldSound(held))
                                                         foodWord.loop(*sound);
                                                     onDown(held);
                                                 },
                                             .judge = [this](const Clip& held) { return onUp(held); }});
    }
    if (const Clip box = scene.find(activities::feed::request))
        box.hide();
    startPass();
}

template <class Frame>
Drop Feeding<Frame>::onUp(const Clip& food)
{
    food.gotoAndStop(1);
    foodWord.stop();
    if (food.name().contains(activities::feed::decoy)) {
        onReturned(food, true);
        return Drop::Returned;
    }
    if (!food.overlaps(mouth())) {
        onReturned(food, false);
        return Drop::Returned;
    }
    if (!accepts(food)) {
        onReturned(food, true);
        return Drop::Returned;
    }
    food.hide();
    ++correct;
    isAnimPlaying = true;
    onEaten(food);
    return Drop::Taken;
}

template <class Frame>
bool Feeding<Frame>::accepts(const Clip& food)
{
    if (requests()) {
        // The whole number must be the one asked for, and a request is answered once.
        const Clip box = scene[activities::feed::request];
        if (waitingForIdle || requestOf(food.name()) != box.frame())
            return false;
        ++curFoodNum;
        waitingForIdle = true;
        scene[activities::feed::asking].gotoAndStop(1).hide();
        box.hide();
        animal.play();
        startPass();
        return true;
    }
    if (isAnimPlaying)
        return false;
    if (perFood())
        animal.gotoAndPlay(food.name());
    else
        animal.play();
    return true;
}

template <class Frame>
void Feeding<Frame>::startPass()
{
    if (!passing.active())
        passing = this->scope.eachFrame([this] { onEnter(); });
}

template <class Frame>
void Feeding<Frame>::onEnter()
{
    using namespace activities::feed;
    if (requests()) {
        const Clip box = scene[request];
        const Clip popup = scene[asking];
        if (animal.label() == idle) {
            animal.stop();
            waitingForIdle = false;
            box.hide().gotoAndStop(curFoodNum);
            if (!popup.visible())
                popup.show().gotoAndPlay(1);
        }
        if (popup.visible() && popup.atLastFrame()) {
            popup.hide();
            box.show().gotoAndStop(curFoodNum);
            stopPass();
            return;
        }
    }
    onMeal();
    if (!passing.active())
        return;
    if (perFood() && animal.label() == rest) {
        animal.stop();
        onRest();
        if (correct == numOfObjs)
            completeOnce();
        isAnimPlaying = false;
    }
    if (animal.atLastFrame()) {
        isAnimPlaying = false;
        if (requests()) {
            animal.stop();
            stopPass();
        } else {
            animal.gotoAndStop(1);
        }
        if (correct == numOfObjs)
            completeOnce();
    }
}

template <class Frame>
void Feeding<Frame>::completeOnce()
{
    if (std::exchange(completed, true))
        return;
    stopPass();
    onComplete();
}

template class Feeding<Activity>;
template class Feeding<Twin>;

void FeedAnim::start()
{
    loopSound();
    const Clip bg = movie[activities::feed::scene];
    setGame(bg, 1, 1);
    const Clip content = bg[activities::content];
    if (const Clip done = content.find(activities::feed::fed))
        done.hide();
    layOutFoods(content, totalObjs);
}

std::optional<Location> FeedAnim::heldSound(const Clip& food) const
{
    return packSound(wordOf(food));
}

void FeedAnim::onDown(const Clip& /*food*/)
{
    Hint::dismiss(scene, activities::collect::hint);
}

void FeedAnim::onMeal()
{
    if (!perFood() && correct == numOfObjs)
        buttons().hideBack();
}

void FeedAnim::onComplete()
{
    if (const Clip done = scene.find(activities::feed::fed)) {
        animal.hide();
        done.show();
    }
    complete({.silenceAgain = false});
}

} // namespace zunto
