#pragma once

#include "games/activities/contract.h"
#include "games/activities/twin.h"
#include "games/kit/dragging.h"

namespace zunto {

/// Foods are dragged to an animal, which eats them with the animations of its timeline: one meal at a time, or the
/// food that it asks for, or each food its own meal. The mode is read from the scene at each step.
/// Why a food went back.
enum class Refusal {
    Decoy, ///< It is never eaten.
    Missed, ///< It was let go away from the animal.
    WrongRequest, ///< It is not what the animal asks for.
    Eating, ///< The animal was busy with a meal.
};

template <class Frame>
class Feeding : public Frame {
protected:
    using Frame::Frame;

    /// The animal at rest, the foods offered, and the pass started.
    void layOutFoods(const Clip& scene, int feeds);
    /// What loops while the food is held.
    virtual std::optional<Location> heldSound(const Clip& /*food*/) const { return {}; }
    /// Before the food is raised over the others.
    virtual void onDown(const Clip& /*food*/) {}
    virtual void onReturned(const Clip& /*food*/, Refusal /*why*/) {}
    /// Whether a food refused for that reason goes back to its place among its siblings, rather than stay on top.
    virtual bool backInPlace(Refusal /*why*/) const { return false; }
    virtual void onEaten(const Clip& /*food*/) {}
    /// Whether foods named as decoys are refused.
    virtual bool decoys() const { return true; }
    /// What a food must touch to be eaten.
    virtual Clip mouth() const { return animal; }
    /// On each frame of the pass, after the asking and before the end of a meal.
    virtual void onMeal() {}
    /// The animal has come to rest at a "stop" after a meal of its own.
    virtual void onRest() {}
    /// Whether the rest after the last meal completes the activity at once.
    virtual bool completesAtRest() const { return true; }
    virtual void onComplete() = 0;

    bool requests() const { return static_cast<bool>(scene.find(activities::feed::request)); }
    bool perFood() const { return static_cast<bool>(scene.find(activities::feed::perFood)); }
    void stopPass() { passing.cancel(); }
    /// Runs the completion once.
    void completeOnce();
    /// Puts away the fed animal, where the scene has one.
    void hideFed() const;
    /// The fed animal, where the scene has one, takes the animal's place. Returns whether it did.
    bool revealFed() const;

    Clip scene; ///< The clip that holds the animal and the foods.
    Clip animal;
    int numOfObjs = 0;
    int correct = 0;
    bool isAnimPlaying = false;

private:
    Drop onUp(const Clip& food);
    std::optional<Refusal> refusal(const Clip& food);
    void startPass();
    void onEnter();

    int curFoodNum = 1;
    int curIndex = 0; ///< Of the held food among its siblings, before it was raised.
    int restingAt = 0; ///< The "stop" frame at which the animal came to rest, until its next meal.
    bool waitingForIdle = false; ///< A request has been answered, and the next is not yet asked.
    bool completed = false;
    Subscription passing;
    Dragging dragging{this->scope};
    Track foodWord{this->scope};
};

extern template class Feeding<Activity>;
extern template class Feeding<Twin>;

/// The feeding template: each food says its word while held, and the fed animal may take the animal's place.
class FeedAnim : public Feeding<Activity> {
public:
    FeedAnim(Stage& stage, std::string word) : Feeding(stage, std::move(word)) {}

private:
    void start() override;
    std::optional<Location> heldSound(const Clip& food) const override;
    void onDown(const Clip& food) override;
    void onMeal() override;
    void onComplete() override;
};

/// The otter: the feeding twin of the water animals, whose eating sounds may come from cues on its timeline. Its
/// meals of one food each end with a praise voice, its others with confetti.
class FeedAnimAct : public Feeding<Twin> {
public:
    FeedAnimAct(Stage& stage, const TwinRules& rules) : Feeding(stage, rules) {}

private:
    void start() override;
    void onReturned(const Clip& food, Refusal why) override;
    bool backInPlace(Refusal why) const override { return why == Refusal::Eating || why == Refusal::Missed; }
    void onEaten(const Clip& food) override;
    void onMeal() override;
    void onRest() override;
    void onComplete() override;

    bool labelled = false; ///< The animal's timeline has labels, and brings its own eating sounds.
};

/// Six foods for one of five animals, each on its own frame of the movie, dropped on a spot of the scene. Its meals
/// of one food each end with the animal's voice.
class FeedingGameAnimals : public Feeding<Twin> {
public:
    FeedingGameAnimals(Stage& stage, const TwinRules& rules) : Feeding(stage, rules) {}

private:
    static constexpr int animalFeeds = 6;
    static constexpr auto animalVoices =
        std::to_array<std::string_view>({"goat_Voxa", "mouse_Voxa", "panda_Voxa", "monkey_Voxa", "rabbit_Voxa"});
    static constexpr TwinSound pickUp = TwinSound::common("Sfx/Sfx pick");

    void start() override;
    void onDown(const Clip& food) override;
    void onReturned(const Clip& food, Refusal why) override;
    void onEaten(const Clip& food) override;
    bool decoys() const override { return false; }
    bool completesAtRest() const override { return false; }
    Clip mouth() const override { return scene[activities::feed::dropArea]; }
    void onRest() override;
    void onComplete() override;

    Subscription celebration;
};

} // namespace zunto
