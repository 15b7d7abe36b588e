/*
 * Runs the feeding activities: a dropped food is judged, and an accepted one starts the animal's
 * animation. A pass on each frame then watches the animal's timeline to ask for the next food, end
 * a meal or complete the activity. Feeding holds this shared flow and the counters, while the
 * three drivers add sounds and endings through its hooks. layOutFoods must run before anything
 * that reads the scene or the animal, since it sets both.
 */
#include "games/activities/feeding.h"

#include "games/kit/hint.h"
#include "games/kit/names.h"

#include <charconv>

namespace zunto {
namespace {

/// The number that a food's name ends with, which is the request that it answers.
int requestOf(std::string_view name)
{
    // Only the digits at the end count: "food12" gives 12, not 2. A name with no digits at the
    // end, with nothing but digits, or with a number too large for int gives 0.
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
    // Set first, because the mode tests and the mouth look things up in this clip.
    scene = clip;
    numOfObjs = feeds;
    animal = scene[activities::feed::animal].gotoAndStop(1);
    for (const Clip& food : scene.childrenContaining(activities::picture)) {
        dragging.offer(food.gotoAndStop(1), {.onPickUp =
                                                 [this](const Clip& held) {
                                                     // The index must be read before the food is raised,
                                                     // since raising changes it. One field is enough for
                                                     // one held food at a time.
                                                     curIndex = held.index();
                                                     onDown(held);
                                                     held.raise().gotoAndStop(2);
                                                     if (const auto sound = heldSound(held))
                                                         foodWord.loop(*sound);
                                                 },
                                             .judge = [this](const Clip& held) { return onUp(held); },
                                             .raised = false});
    }
    // The request stays hidden until the asking popup has played to its end; onEnter then shows
    // it.
    if (const Clip box = scene.find(activities::feed::request))
        box.hide();
    startPass();
}

// The food's look and its looping word are reset before the judgement, so both outcomes leave it
// at rest.
template <class Frame>
Drop Feeding<Frame>::onUp(const Clip& food)
{
    food.gotoAndStop(1);
    foodWord.stop();
    // This is more than a query: when it accepts a food it has already started the animal and, for
    // a request, moved on to the next number. Call it once for each drop.
    if (const auto why = refusal(food)) {
        onReturned(food, *why);
        if (backInPlace(*why))
            scene.addAt(food, curIndex);
        return Drop::Returned;
    }
    food.hide();
    // Without this reset, a meal ending at the same "stop" frame as the one before, say frame 20
    // twice, would not count as a new rest.
    restingAt = 0;
    // Counted before onEaten, so the hooks already see the new total.
    ++correct;
    isAnimPlaying = true;
    onEaten(food);
    return Drop::Taken;
}

// The order of the tests decides the reason given: a decoy is reported as a decoy even when it was
// dropped away from the animal.
template <class Frame>
std::optional<Refusal> Feeding<Frame>::refusal(const Clip& food)
{
    if (food.name().contains(activities::feed::decoy) && decoys())
        return Refusal::Decoy;
    if (!food.overlaps(mouth()))
        return Refusal::Missed;
    // The box stands on the frame of the number asked for. With curFoodNum at 3, only a food whose
    // name ends in 3 passes; the counter then becomes 4, which the box takes when the animal is
    // next idle.
    if (requests()) {
        // The whole number must be the one asked for, and a request is answered once.
        const Clip box = scene[activities::feed::request];
        if (waitingForIdle || requestOf(food.name()) != box.frame())
            return Refusal::WrongRequest;
        ++curFoodNum;
        waitingForIdle = true;
        scene[activities::feed::asking].gotoAndStop(1).hide();
        box.hide();
        animal.play();
        // The pass was stopped when the request was shown, so it has to start again to see the
        // animal become idle.
        startPass();
        return {};
    }
    if (isAnimPlaying)
        return Refusal::Eating;
    // The food's name serves as a label on the animal's timeline, where its own meal begins.
    if (perFood())
        animal.gotoAndPlay(food.name());
    else
        animal.play();
    return {};
}

template <class Frame>
void Feeding<Frame>::startPass()
{
    // A second subscription while one is active would run onEnter twice a frame.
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
        // The popup is started only while hidden, so the idle frames that follow do not rewind it.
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
            // If the pass went on, the next idle frame would hide the box again and restart the
            // popup.
            stopPass(); // The rest of this pass still runs.
        }
    }
    onMeal();
    // The animal stands on this frame while the pass keeps running. Remembering the frame handles
    // each rest once.
    if (perFood() && animal.label() == rest && animal.frame() != restingAt) {
        restingAt = animal.frame();
        animal.stop();
        // Completion comes before onRest: FeedAnimAct silences all sounds on completing, and the
        // voice from onRest must start after that.
        if (correct == numOfObjs && completesAtRest())
            completeOnce();
        isAnimPlaying = false;
        onRest();
    }
    if (animal.atLastFrame()) {
        isAnimPlaying = false;
        // With requests the animal holds its last frame and the pass ends; otherwise it rewinds to
        // frame 1, ready for the next food.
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
    // A rest, the last frame and the delayed call of FeedingGameAnimals can all lead here; the
    // first one wins.
    if (std::exchange(completed, true))
        return;
    stopPass();
    onComplete();
}

template <class Frame>
void Feeding<Frame>::hideFed() const
{
    if (const Clip done = scene.find(activities::feed::fed))
        done.hide();
}

template <class Frame>
bool Feeding<Frame>::revealFed() const
{
    const Clip done = scene.find(activities::feed::fed);
    if (!done)
        return false;
    animal.hide();
    done.show();
    return true;
}

// The header declares these two instances extern, so the template bodies are compiled here.
// Another Frame needs its own line in both places.
template class Feeding<Activity>;
template class Feeding<Twin>;

void FeedAnim::start()
{
    loopSound();
    const Clip bg = movie[activities::feed::scene];
    setGame(bg, 1, 1);
    layOutFoods(bg[activities::content], totalObjs);
    hideFed();
}

std::optional<Location> FeedAnim::heldSound(const Clip& food) const
{
    return packSound(wordOf(food));
}

void FeedAnim::onDown(const Clip& /*food*/)
{
    Hint::dismiss(scene, activities::collect::hint);
}

// Called on each frame of the pass, so the back button goes as soon as the last food is taken,
// before the animal has finished eating it.
void FeedAnim::onMeal()
{
    if (!perFood() && correct == numOfObjs)
        buttons().hideBack();
}

void FeedAnim::onComplete()
{
    revealFed();
    complete({.silenceAgain = false});
}

void FeedAnimAct::start()
{
    layOutFoods(openTwin(), content.number());
    hideFed();
    // Read after layOutFoods, which is what sets the animal.
    labelled = !animal.labels().empty();
}

void FeedAnimAct::onReturned(const Clip& /*food*/, Refusal /*why*/)
{
    sounds.play(sound(twin.wrong));
}

void FeedAnimAct::onEaten(const Clip& /*food*/)
{
    if (requests() || !labelled)
        sounds.play(rightSound);
}

void FeedAnimAct::onMeal()
{
    if (perFood())
        return;
    // A cue on the animal's timeline is its eating sound from then on.
    if (takeSoundLabel(animal))
        sounds.play(rightSound);
    // Stopping the pass keeps the voice and the delayed confetti from being started again on the
    // next frame.
    if (correct == numOfObjs) {
        sounds.play(sound(twin.voice));
        stopPass();
        scope.after(500ms, [this] { confetti(); });
    }
}

void FeedAnimAct::onRest()
{
    sounds.play(sound(twin.voice));
}

void FeedAnimAct::onComplete()
{
    sounds.stopAll();
    praise();
    endAfter(2000ms);
    if (revealFed())
        sounds.play(sound(twin.voice));
}

void FeedingGameAnimals::start()
{
    // Each animal has a frame of the movie. A number that has none starts nothing.
    const int number = content.number();
    if (number < 1 || number > movie.frameCount())
        return;
    // The frame is chosen before the scene is looked up, so that the clip found belongs to this
    // animal.
    movie.gotoAndStop(number);
    const Clip bg = movie[twin.content];
    scalingwidth(bg, 1);
    // Fitted to the width first; if that leaves it shorter than the screen, it is scaled by height
    // instead.
    if (bg.height() < H)
        scalingheight(bg, 1);
    bg.moveTo(centre());
    openTwin();
    layOutFoods(bg, animalFeeds);
}

void FeedingGameAnimals::onDown(const Clip& /*food*/)
{
    sounds.play(sound(pickUp));
}

void FeedingGameAnimals::onReturned(const Clip& /*food*/, Refusal why)
{
    if (why != Refusal::WrongRequest)
        sounds.play(sound(twin.wrong));
}

void FeedingGameAnimals::onEaten(const Clip& /*food*/)
{
    if (!requests())
        sounds.play(rightSound);
}

// completesAtRest is false for this driver, so the last rest starts the voice and completes half a
// second later.
void FeedingGameAnimals::onRest()
{
    if (correct != numOfObjs)
        return;
    if (const auto voice = content.row(animalVoices))
        sounds.play(packSound(*voice));
    celebration = scope.after(500ms, [this] { completeOnce(); });
}

void FeedingGameAnimals::onComplete()
{
    // Completion may also come from the animal's last frame while the delayed call is pending,
    // which is then no longer needed.
    celebration.cancel();
    confetti();
}

} // namespace zunto
