#include "games/puzzles/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

using namespace puzzles::scuba;

/// Waits for the ride to stop, then takes each piece of the panel in front of the diver to its outline.
void playScubaBear(Child& child)
{
    while (child.playing()) {
        const Clip ride = child.movie();
        if (ride[character].frame() != 2) {
            child.wait(100ms);
            continue;
        }
        Clip nearest;
        for (int n = 1; n <= panels; ++n) {
            const Clip each = ride.child(panel, n);
            if (each.x() + each.width() > 0 && (!nearest || each.x() < nearest.x()))
                nearest = each;
        }
        for (const Clip& piece : child.seen(nearest, "o?")) {
            const Clip target = nearest[piece.name() + outlineMark];
            if (piece.position() != target.position())
                child.dragOnto(piece, target);
        }
        child.wait(100ms);
    }
}

} // namespace zunto
