#include "tests/playtest/kit/child.h"

namespace zunto {

/// Works out the missing month from the stones that show, and drags the loose stone with it into the gap.
void playPenguinJump(Child& child)
{
    const Clip scene = child.movie()["mainMovie"];
    while (child.playing()) {
        std::optional<int> first;
        Clip gap;
        for (int k = 1; k <= 3; ++k) {
            const Clip stone = scene.child("stone", k);
            if (!stone.visible())
                gap = stone;
            else if (stone.frame() == 1)
                first = stone["idle"].frame() - (k - 1);
        }
        Clip wanted;
        if (gap && first)
            for (int k = 1; k <= 3; ++k)
                if (const Clip option = scene.child("op", k);
                    option.visible() && option.frame() == *first + (gap.name().back() - '1'))
                    wanted = option;
        if (!wanted || !child.reach(wanted) || child.movie()["character"].frame() != 1) {
            child.wait(300ms);
            continue;
        }
        child.dragTo(wanted, gap.rootBounds().centre());
        child.wait(1s);
    }
}

} // namespace zunto
