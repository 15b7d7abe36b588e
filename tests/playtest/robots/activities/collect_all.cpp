#include "games/activities/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

/// Drags each picture that is not a decoy into the basket.
void playCollectAll(Child& child)
{
    const Clip content = child.movie()[activities::all_in_one::content];
    while (child.playing()) {
        child.wait(500ms);
        for (const Clip& picture : child.seen(content, std::string{"*_"} + activities::picture + "*"))
            if (!picture.name().contains(activities::all_in_one::decoy))
                child.dragOnto(picture, content[activities::all_in_one::container]);
    }
}

/// Drags each picture that is not a decoy into the first slot that is still empty.
void playOneToOne(Child& child)
{
    const Clip content = child.movie()[activities::content];
    while (child.playing()) {
        child.wait(500ms);
        for (const Clip& picture : child.seen(content, std::string{"*_"} + activities::picture + "*")) {
            if (picture.name().contains(activities::one_to_one::decoy))
                continue;
            for (const Clip& slot : child.seen(content, std::string{activities::one_to_one::slot} + "*"))
                if (slot.frame() == 1) {
                    child.dragOnto(picture, slot);
                    break;
                }
        }
    }
}

} // namespace zunto
