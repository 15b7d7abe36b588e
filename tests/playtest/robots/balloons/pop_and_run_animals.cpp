/*
 * Taps animals only while they are on the rising frame, and pauses when no tap is made so the loop
 * does not spin.
 */
#include "games/balloons/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

void playPopAndRunAnimals(Child& child)
{
    namespace parts = balloons::popAndRun;
    while (child.playing()) {
        std::vector<Clip> hanging = child.seen("char*");
        std::erase_if(hanging, [](const Clip& animal) { return animal.frame() != parts::rising; });
        if (!child.tapAny(hanging))
            child.wait(300ms);
    }
}

} // namespace zunto
