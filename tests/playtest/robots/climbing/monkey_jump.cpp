#include "games/climbing/contract.h"
#include "tests/playtest/kit/child.h"

#include <algorithm>

namespace zunto {

/// Reads the letter from the line of text, and jumps to the nearest stone ahead that shows it.
void playMonkeyJump(Child& child)
{
    namespace parts = climbing::monkey;
    const Clip scene = child.movie()[parts::scene];
    const Clip monkey = scene[parts::monkey];
    while (child.playing()) {
        child.waitUntil([&] { return monkey.frame() == 1; });
        const std::string line = child.read(scene[parts::line]);
        const std::string letter = line.substr(line.rfind(' ') + 1);
        std::vector<Clip> ahead = child.seen(scene, parts::anyStone);
        std::erase_if(ahead,
                      [&](const Clip& stone) { return child.read(stone) != letter || stone.y() >= monkey.y() - 1; });
        if (ahead.empty()) {
            child.wait(1s);
            continue;
        }
        child.tap(*std::ranges::max_element(ahead, {}, [](const Clip& stone) { return stone.y(); }));
        child.waitUntil([&] { return monkey.frame() != 2; });
    }
}

} // namespace zunto
