#include "games/kit/words/parts_of_speech.h"
#include "tests/playtest/kit/child.h"

#include <algorithm>

namespace zunto {

void playClockClimb(Child& child)
{
    while (child.playing()) {
        child.waitUntil([&] { return child.seen("o?").size() >= 3; });
        child.wait(1s); // To read the words.
        std::vector<Clip> platforms = child.seen("o?");
        std::erase_if(platforms, [&](const Clip& platform) {
            const std::string word = child.read(platform);
            return word.empty() || std::ranges::count(shortNounWordList, word) > 0;
        });
        child.tapAny(platforms);
    }
}

} // namespace zunto
