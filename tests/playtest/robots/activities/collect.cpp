#include "tests/playtest/kit/child.h"

namespace zunto {

void playCollect(Child& child)
{
    const Clip content = child.movie()["ccontent"];
    while (child.playing()) {
        child.wait(500ms);
        for (const Clip& picture : child.seen("container*t*"))
            child.dragOnto(picture, content[picture.name().substr(0, picture.name().rfind('t'))]);
    }
}

} // namespace zunto
