#include "tests/playtest/robots/spelling/brushing.h"

namespace zunto {

/// Names the cloud's picture, brings each tile to the gap that wants its letter, and brushes the new teeth.
void playClumsyDino(Child& child)
{
    const Clip movie = child.movie();
    while (child.playing()) {
        if (movie.frame() != 3) {
            child.wait(500ms);
            continue;
        }
        const Clip brush = movie["brush"];
        if (child.sees(brush) || child.sees(movie["brush3"])) {
            brushTeeth(child, 2, "hit");
            continue;
        }
        bool moved = false;
        for (const Clip& tile : child.seen(movie["panel"], "L?")) {
            for (const Clip& slot : movie["dino"]["panelTarget"].childrenContaining("SL")) {
                if (slot.frame() == 1 && slot.field("letter").text() == child.read(tile)) {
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
