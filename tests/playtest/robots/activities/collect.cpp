#include "games/activities/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

void playCollect(Child& child)
{
    const Clip content = child.movie()[activities::content];
    while (child.playing()) {
        child.wait(500ms);
        for (const Clip& picture : child.seen(std::string{activities::collect::basket} + "*t*"))
            child.dragOnto(picture, content[picture.name().substr(0, picture.name().rfind('t'))]);
    }
}

} // namespace zunto
