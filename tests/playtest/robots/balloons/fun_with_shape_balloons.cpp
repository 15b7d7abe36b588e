/*
 * Drags the first balloon in view to the basket, and pauses before looking again if there is none
 * or the drag fails.
 */
#include "games/balloons/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

void playFunWithShapeBalloons(Child& child)
{
    namespace parts = balloons::funShapes;
    while (child.playing()) {
        const std::vector<Clip> balloons = child.seen(std::string{parts::balloon} + "*");
        if (balloons.empty() || !child.dragOnto(balloons.front(), child.movie()[parts::basket]))
            child.wait(300ms);
    }
}

} // namespace zunto
