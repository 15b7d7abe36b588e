#include "games/kit/words/parts_of_speech.h"
#include "games/shooting/contract.h"
#include "tests/playtest/kit/child.h"

#include <algorithm>

namespace zunto {

void playVerbAsteroids(Child& child)
{
    while (child.playing()) {
        std::vector<Clip> verbs = child.seen(std::string{shooting::asteroid} + "*");
        std::erase_if(verbs, [&](const Clip& asteroid) {
            const bool readable = asteroid.rootBounds().right() < 0.85 * child.screen().width;
            return !readable || std::ranges::count(verbWordList, child.read(asteroid)) == 0;
        });
        child.tapAny(verbs);
    }
}

} // namespace zunto
