#include "tests/playtest/kit/child.h"

namespace zunto {

/// A song ends by itself. Meanwhile the child pokes at whatever is in the picture.
void playSong(Child& child)
{
    while (child.playing()) {
        child.tapAny(child.seen("thing*"));
        child.wait(1s);
    }
}

} // namespace zunto
