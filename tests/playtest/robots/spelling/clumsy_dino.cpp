/*
 * Plays the clumsy dinosaur's spelling game as a polling loop that acts only on frame 3 of the
 * movie. Brushing comes before spelling: while the brush or its icon is seen, no tile is moved.
 */
#include "games/spelling/contract.h"
#include "tests/playtest/robots/spelling/brushing.h"

namespace zunto {

namespace teeth = spelling::teeth;

/// Names the cloud's picture, brings each tile to the gap that wants its letter, and brushes the new teeth.
void playClumsyDino(Child& child)
{
    const Clip movie = child.movie();
    while (child.playing()) {
        if (movie.frame() != 3) {
            child.wait(500ms);
            continue;
        }
        const Clip brush = movie[teeth::brush];
        if (child.sees(brush) || child.sees(movie[teeth::icon])) {
            // Here a tooth counts as dirty on frame 2. A call may return early, so the loop comes
            // round and tries again.
            brushTeeth(child, 2, teeth::words::reach);
            continue;
        }
        bool moved = false;
        for (const Clip& tile : child.seen(movie[teeth::words::panel], std::string{teeth::words::tile} + "?")) {
            for (const Clip& slot : movie[teeth::dino][teeth::row].childrenContaining(teeth::words::gap)) {
                if (slot.frame() == 1 && slot.field(teeth::words::wanted).text() == child.read(tile)) {
                    // The drag stands first in the condition; with moved first, a true value would
                    // skip every later drag in the pass.
                    moved = child.dragOnto(tile, slot) || moved;
                    break;
                }
            }
        }
        if (!moved)
            child.wait(300ms);
    }
}

} // namespace zunto
