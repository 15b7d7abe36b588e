#pragma once

#include "games/activities/collect_activity.h"

namespace zunto {

/// What the collecting twins differ in, besides their frame.
struct CollectTwinRules {
    TwinRules twin;
    TwinSound pickUp; ///< Heard at each press; none when empty.
    std::string_view hint; ///< In the content clip, playing until the first press; none when empty.
    bool soundLabels = true; ///< A label on the second frame of a held picture names the right sound.
    bool burst = true; ///< Stars burst over the basket that takes a picture, from the movie root.
    Duration celebration = 1000ms; ///< From the last right drop.
};

/// Pictures go into their own baskets, whose number the content gives. A basket shows one frame more for each, or,
/// where the movie has a `logo`, the copy of the picture that it holds.
class CollectTwin : public Collecting<Twin> {
public:
    CollectTwin(Stage& stage, const CollectTwinRules& rules) : Collecting(stage, rules.twin), rules(rules) {}

private:
    void start() override;
    void layOutPictures() override;
    HeldFrames heldFrames() const override { return {.up = 2, .down = 1}; }
    std::string_view hint() const override { return rules.hint; }
    void onDown(const Clip& picture) override;
    void onReturned(const Clip& picture) override;
    void onTaken(const Clip& picture, const Clip& basket) override;
    Clip stars() const override { return rules.burst ? movie[activities::burst] : Clip{}; }
    int baskets() const override { return content.number(); }
    void onComplete() override { celebrate(rules.celebration); }

    const CollectTwinRules rules;
};

} // namespace zunto
