#include "tests/playtest/kit/child.h"

namespace zunto {

void playPictureDictionary(Child& child)
{
    while (child.playing()) {
        for (const Clip& picture : child.seen("o?"))
            child.dragOnto(picture, picture.parent()[picture.name() + "target"]);
    }
}

} // namespace zunto
