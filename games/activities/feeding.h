#pragma once

#include "games/activities/contract.h"
#include "games/activities/twin.h"
#include "games/kit/dragging.h"

namespace zunto {

/// Foods are dragged to an animal, which eats them with the animations of its timeline: one meal at a time, or the
/// food that it asks for, or each food its own meal. The mode is read from the scene at each step.
template <class Frame>
class Feeding : public Frame {
protected:
    using Frame::Frame;

    /// The animal at rest, the foods offered, and the pass started.
    void layOutFoods(const Clip& scene, int feeds);
    /// What loops while the food is held.
    virtual std::optional<Location> heldSound(const Clip& /*food*/) const { return {}; }
    virtual void onDown(const Clip& /*food*/) {}
    /// The food goes back; `refused` says whether the animal turned it down, rather than the food missing it.
    virtual void onReturned(const Clip& /*food*/, bool /*refused*/) {}
    virtual void onEaten(const Clip& /*food*/) {}
    /// What a food must touch to be eaten.
    virtual Clip mouth() const { return animal; }
    /// On each frame of the pass, after the asking and before the end of a meal.
    virtual void onMeal() {}
    /// The animal rests at a "stop" after a meal of its own.
    virtual void onRest() {}
    virtual void onComplete() = 0;

    bool requests() const { return static_cast<bool>(scene.find(activities::feed::request)); }
    bool perFood() const { return static_cast<bool>(scene.find(activities::feed::perFood)); }
    void stopPass() { passing.cancel(); }
    /// Runs the completion once.
    void completeOnce();

    Clip scene; ///< The clip that holds the animal and the foods.
    Clip animal;
    int numOfObjs = 0;
    int correct = 0;
    bool isAnimPlaying = false;

private:
    Drop onUp(const Clip& food);
    bool accepts(const Clip& food);
    void startPass();
    void onEnter();

    int curFoodNum = 1;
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

} // namespace zunto
