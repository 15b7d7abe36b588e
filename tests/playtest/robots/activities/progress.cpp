#include "games/activities/contract.h"
#include "tests/playtest/kit/child.h"

#include <algorithm>

namespace zunto {

/// For the template and its twins alike.
void playTapToProgress(Child& child)
{
    while (child.playing()) {
        // A story that plays on, or is over, takes no tap.
        std::vector<Clip> waiting = child.seen(std::string{activities::progress::picture} + "?");
        std::erase_if(waiting, [](const Clip& picture) { return picture.playing() || picture.atLastFrame(); });
        child.tapAny(waiting);
    }
}

} // namespace zunto
