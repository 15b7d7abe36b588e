#include "games/activities/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

/// Feeds the animal whatever it asks for, or any food that is not a decoy while it is not eating.
void playFeed(Child& child)
{
    const Clip scene = child.movie()[activities::feed::scene][activities::content];
    const Clip animal = scene[activities::feed::animal];
    while (child.playing()) {
        child.wait(500ms);
        const Clip box = scene.find(activities::feed::request);
        if (box && !box.visible())
            continue;
        for (const Clip& food : child.seen(scene, std::string{"*_"} + activities::picture + "*")) {
            if (food.name().contains(activities::feed::decoy))
                continue;
            if (box && !food.name().ends_with(std::to_string(box.frame())))
                continue;
            child.dragOnto(food, animal);
            break;
        }
    }
}

} // namespace zunto
