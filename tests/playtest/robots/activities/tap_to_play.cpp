#include "games/activities/contract.h"
#include "tests/playtest/kit/child.h"

#include <algorithm>

namespace zunto {

/// Taps the pictures that have not played, never a decoy.
void playTapToPlay(Child& child)
{
    namespace play = activities::play;
    while (child.playing()) {
        std::vector<Clip> left = child.seen(std::string{"*_"} + play::picture + "?");
        std::erase_if(left, [](const Clip& picture) { return picture.frame() != 1 || picture.playing(); });
        if (left.empty() || !child.tap(left.front()))
            child.wait(300ms);
    }
}

} // namespace zunto
