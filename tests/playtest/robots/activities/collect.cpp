#include "games/activities/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

/// Drags every picture that is seen onto the basket that its name gives.
void collectInto(Child& child, const Clip& content)
{
    while (child.playing()) {
        child.wait(500ms);
        for (const Clip& picture : child.seen(content, std::string{activities::collect::basket} + "*t*"))
            if (picture.parent() == content)
                child.dragOnto(picture, content[picture.name().substr(0, picture.name().rfind('t'))]);
    }
}

void playCollect(Child& child)
{
    collectInto(child, child.movie()[activities::content]);
}

} // namespace zunto
