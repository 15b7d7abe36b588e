/*
 * Taps jellies only while no dinosaur is showing, and otherwise waits a little before looking
 * again.
 */
#include "games/feeding/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

void playJelly(Child& child)
{
    while (child.playing()) {
        if (child.showing(std::string{feeding::jelly::dinosaur} + "?").empty())
            child.tapAny(child.seen("jelly*"));
        else
            child.wait(100ms);
    }
}

} // namespace zunto
