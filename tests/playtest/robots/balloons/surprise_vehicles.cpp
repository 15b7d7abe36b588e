/*
 * Taps the eggs in view whatever frame they are on, pausing when no tap is made.
 */
#include "games/balloons/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

void playSurpriseVehicles(Child& child)
{
    namespace parts = balloons::vehicles;
    while (child.playing()) {
        if (!child.tapAny(child.seen(std::string{parts::egg} + "*")))
            child.wait(300ms);
    }
}

} // namespace zunto
