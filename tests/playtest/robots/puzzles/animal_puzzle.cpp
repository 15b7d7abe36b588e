#include "games/puzzles/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

using namespace puzzles::animals;

/// Takes every piece whose outline still shows onto it.
void playAnimalPuzzle(Child& child)
{
    while (child.playing()) {
        const Clip puzzle = child.movie()[background][animal];
        for (const Clip& each : child.seen(puzzle, "o?")) {
            const Clip outline = puzzle[each.name() + outlineMark];
            if (outline.visible())
                child.dragOnto(each, outline);
        }
        child.wait(100ms);
    }
}

} // namespace zunto
