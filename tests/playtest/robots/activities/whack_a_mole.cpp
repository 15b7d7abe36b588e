/*
 * Taps only moles whose clip is playing, and builds the list anew on each pass because they come
 * and go.
 */
#include "games/activities/contract.h"
#include "tests/playtest/kit/child.h"

#include <algorithm>

namespace zunto {

void playWhackAMole(Child& child)
{
    while (child.playing()) {
        std::vector<Clip> up = child.seen(std::string{activities::whack::mole} + "*");
        std::erase_if(up, [](const Clip& mole) { return !mole.playing(); });
        child.tapAny(up);
    }
}

} // namespace zunto
