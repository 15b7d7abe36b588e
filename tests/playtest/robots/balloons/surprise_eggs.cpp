/*
 * Taps the eggs in the field that are still on frame 1, and waits a moment when no tap is made.
 */
#include "games/balloons/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

void playSurpriseEggs(Child& child)
{
    namespace parts = balloons::eggs;
    while (child.playing()) {
        std::vector<Clip> whole = child.seen(child.movie()[parts::field], std::string{parts::egg} + "*");
        std::erase_if(whole, [](const Clip& egg) { return egg.frame() != 1; });
        if (!child.tapAny(whole))
            child.wait(300ms);
    }
}

} // namespace zunto
