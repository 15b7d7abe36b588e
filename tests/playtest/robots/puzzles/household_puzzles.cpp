#include "games/puzzles/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

using namespace puzzles::things;

/// Takes each piece that waits beside the picture to its own place in it.
void playHouseholdPuzzles(Child& child)
{
    while (child.playing()) {
        const Clip overView = child.movie()[overview];
        const Clip shown = overView[total].find(pictureOf(overView[total].frame()));
        if (!shown || shown.frame() != 1) {
            child.wait(100ms);
            continue;
        }
        bool moved = false;
        for (int n = 1; n <= pieces && child.playing(); ++n) {
            const Clip waiting = overView.child(piece, n);
            if (waiting.visible()) {
                child.dragOnto(waiting, shown.child(piece, n));
                moved = true;
            }
        }
        if (!moved)
            child.wait(100ms);
    }
}

} // namespace zunto
