#include "games/kit/names.h"
#include "games/kit/words/parts_of_speech.h"
#include "games/shooting/contract.h"
#include "tests/playtest/kit/child.h"

#include <algorithm>

namespace zunto {

/// While the catapult stands ready, it drags the card that answers the banner onto it: the letter or the word that
/// ends the banner, or else the adjective.
void playCatapult(Child& child)
{
    using namespace shooting::catapult;
    while (child.playing()) {
        const Clip movie = child.movie();
        const std::string asked = child.read(movie[question]);
        const std::string letter = asked.substr(asked.rfind(' ') + 1);
        std::vector<Clip> right = child.seen(std::string{card} + "?");
        std::erase_if(right, [&](const Clip& it) {
            const std::string text = child.read(it);
            return text != letter && std::ranges::count(adjectiveWordList, text) == 0;
        });
        // A word that the banner names goes before an adjective that it does not.
        std::ranges::stable_partition(right, [&](const Clip& it) { return child.read(it) == letter; });
        const bool ready = movie[monster].frame() == 1 && movie[sling].frame() == 1 && !movie[flyingFruit].visible();
        if (!ready || right.empty() || right.front().scaleX() < 0.9 * right.front().scaleY() ||
            !child.dragOnto(right.front(), movie[sling]))
            child.wait(150ms);
    }
}

} // namespace zunto
