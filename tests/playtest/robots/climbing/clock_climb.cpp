/*
 * Climbs by tapping a platform whose word is not a short noun, so the same robot serves verbs and
 * adjectives.
 */
#include "games/climbing/contract.h"
#include "games/kit/words/parts_of_speech.h"
#include "tests/playtest/kit/child.h"

#include <algorithm>

namespace zunto {

void playClockClimb(Child& child)
{
    const std::string pattern = std::string{climbing::clock::platform} + "?";
    while (child.playing()) {
        child.waitUntil([&] { return child.seen(pattern).size() >= climbing::clock::platforms; });
        child.wait(1s); // To read the words.
        // Looked up again, since the clips may have changed during the pause.
        std::vector<Clip> platforms = child.seen(pattern);
        std::erase_if(platforms, [&](const Clip& platform) {
            const std::string word = child.read(platform);
            // A platform without a word is dropped too, as it would otherwise pass for a non-noun.
            return word.empty() || std::ranges::count(shortNounWordList, word) > 0;
        });
        child.tapAny(platforms);
    }
}

} // namespace zunto
