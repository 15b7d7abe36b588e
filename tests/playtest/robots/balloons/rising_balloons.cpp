#include "games/balloons/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

void playRisingBalloons(Child& child)
{
    while (child.playing()) {
        // A child waits until a balloon is well in view.
        std::vector<Clip> balloons = child.seen(std::string{balloons::balloon} + "*");
        std::erase_if(balloons, [&](const Clip& balloon) {
            return balloon.rootBounds().centre().y > 0.4 * child.screen().height;
        });
        child.tapAny(balloons);
    }
}

} // namespace zunto
