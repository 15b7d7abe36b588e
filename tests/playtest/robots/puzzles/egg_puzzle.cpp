#include "games/puzzles/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

using namespace puzzles::eggs;

/// Taps the eggs that still shake until all have cracked, then takes each piece to the slot of its number.
void playEggPuzzle(Child& child)
{
    while (child.playing()) {
        std::vector<Clip> shaking;
        for (int n = 1; n <= count; ++n) {
            const Clip egg = child.movie().child(puzzles::eggs::egg, n);
            const Clip states = egg[puzzles::eggs::states];
            if (!egg.visible() || !states)
                continue;
            if (states.frame() >= 2 && states.sectionLabel().empty())
                shaking.push_back(egg);
            else if (states.frame() == states.frameCount())
                child.dragOnto(egg, child.movie()[board][picture].child(slot, n));
        }
        if (!shaking.empty())
            child.tapAny(shaking);
    }
}

} // namespace zunto
