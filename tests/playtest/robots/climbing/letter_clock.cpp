#include "games/climbing/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

/// The letter to climb by is on the clock's badge.
void playLetterClock(Child& child)
{
    namespace parts = climbing::clock;
    const std::string pattern = std::string{parts::platform} + "?";
    while (child.playing()) {
        child.waitUntil([&] { return child.seen(pattern).size() >= parts::platforms; });
        child.wait(1s); // To read the letters.
        const std::string letter = child.read(child.movie()[parts::player]);
        std::vector<Clip> platforms = child.seen(pattern);
        std::erase_if(platforms, [&](const Clip& platform) { return child.read(platform) != letter; });
        child.tapAny(platforms);
    }
}

} // namespace zunto
