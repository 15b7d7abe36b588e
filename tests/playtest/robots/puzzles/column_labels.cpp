#include "games/puzzles/contract.h"
#include "tests/playtest/kit/child.h"

#include <algorithm>

namespace zunto {

using namespace puzzles::columns;

/// Reads each card of the tray and takes it to the animal of the scene that the word describes.
void playColumnLabels(Child& child)
{
    while (child.playing()) {
        const Clip scenes = child.movie()[scene];
        const auto& words = adjectives[std::size_t(scenes.frame() - 1)];
        for (const Clip& card : child.seen(child.movie()[tray], "o?")) {
            const std::string shown = child.read(card[word]);
            const bool first = std::ranges::find(words[0], shown) != words[0].end();
            child.dragOnto(card, scenes[animals[first ? 0 : 1]]);
        }
        child.wait(200ms);
    }
}

} // namespace zunto
