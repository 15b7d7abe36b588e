/*
 * Plays the feeding activities by dragging food onto a drop target until play ends. The three
 * entry points differ only in which scene and target they look up in the movie; the loop in
 * feedInto does the rest.
 */
#include "games/activities/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {
namespace {

/// Feeds whatever the animal asks for, or any food that is not a decoy while it is not eating.
void feedInto(Child& child, const Clip& scene, const Clip& mouth)
{
    while (child.playing()) {
        child.wait(500ms);
        const Clip box = scene.find(activities::feed::request);
        if (box && !box.visible())
            continue;
        for (const Clip& food : child.seen(scene, std::string{"*_"} + activities::picture + "*")) {
            if (food.name().contains(activities::feed::decoy))
                continue;
            // The request's frame picks the food by the end of its name: at frame 3, a food whose
            // name ends in 3 passes.
            if (box && !food.name().ends_with(std::to_string(box.frame())))
                continue;
            // One drag ends the pass, because the list of food was taken before it.
            child.dragOnto(food, mouth);
            break;
        }
    }
}

} // namespace

void playFeed(Child& child)
{
    const Clip scene = child.movie()[activities::feed::scene][activities::content];
    feedInto(child, scene, scene[activities::feed::animal]);
}

void playOtter(Child& child)
{
    const Clip scene = child.movie()[activities::collect_twin::content];
    feedInto(child, scene, scene[activities::feed::animal]);
}

void playFeedingAnimals(Child& child)
{
    const Clip scene = child.movie()[activities::feed::scene];
    feedInto(child, scene, scene[activities::feed::dropArea]);
}

} // namespace zunto
