#include "tests/playtest/kit/child.h"

namespace zunto {

/// The letter to climb by is on the clock's badge.
void playLetterClock(Child& child)
{
    while (child.playing()) {
        child.waitUntil([&] { return child.seen("o?").size() >= 3; });
        child.wait(1s); // To read the letters.
        const std::string letter = child.read(child.movie()["player"]);
        std::vector<Clip> platforms = child.seen("o?");
        std::erase_if(platforms, [&](const Clip& platform) { return child.read(platform) != letter; });
        child.tapAny(platforms);
    }
}

} // namespace zunto
