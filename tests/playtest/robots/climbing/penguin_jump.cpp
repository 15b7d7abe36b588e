/*
 * Completes the row of months by dragging the matching loose stone into the gap, working from the
 * clips' frames and not from text.
 */
#include "games/climbing/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

/// Works out the missing month from the stones that show, and drags the loose stone with it into the gap.
void playPenguinJump(Child& child)
{
    namespace parts = climbing::penguin;
    const Clip scene = child.movie()[parts::scene];
    while (child.playing()) {
        // The month frame that belongs to stone 1: if stone 3 is on idle frame 5, first is 5 - 2 =
        // 3.
        std::optional<int> first;
        Clip gap;
        for (int k = 1; k <= parts::stones; ++k) {
            const Clip stone = scene.child(parts::stone, k);
            if (!stone.visible())
                gap = stone;
            else if (stone.frame() == 1)
                first = stone[parts::idle].frame() - (k - 1);
        }
        // The last digit of the gap's name gives its place: with first at 3 and a gap ending in 2,
        // the option on frame 4 is wanted.
        Clip wanted;
        if (gap && first)
            for (int k = 1; k <= parts::stones; ++k)
                if (const Clip option = scene.child(parts::option, k);
                    option.visible() && option.frame() == *first + (gap.name().back() - '1'))
                    wanted = option;
        if (!wanted || !child.reach(wanted) || child.movie()[parts::penguin].frame() != 1) {
            child.wait(300ms);
            continue;
        }
        child.dragTo(wanted, gap.rootBounds().centre());
        child.wait(1s);
    }
}

} // namespace zunto
