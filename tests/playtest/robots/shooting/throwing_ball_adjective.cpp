#include "games/kit/words/parts_of_speech.h"
#include "games/shooting/contract.h"
#include "tests/playtest/kit/child.h"

#include <algorithm>

namespace zunto {

/// Whenever the pots take taps, it taps the one that reads as an adjective.
void playFlowerPots(Child& child)
{
    using namespace shooting::pots;
    while (child.playing()) {
        std::vector<Clip> right = child.seen(std::string{target} + "*");
        std::erase_if(right,
                      [&](const Clip& pot) { return std::ranges::count(adjectiveWordList, child.read(pot)) == 0; });
        if (child.sees(child.movie()[allObjects][cover]) || !child.tapAny(right))
            child.wait(100ms);
    }
}

} // namespace zunto
