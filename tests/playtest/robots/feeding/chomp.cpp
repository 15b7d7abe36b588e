#include "tests/playtest/kit/child.h"

namespace zunto {

void playChomp(Child& child)
{
    while (child.playing()) {
        for (const Clip& piece : child.seen("o*_?")) {
            const Clip target = piece.parent()[piece.name() + "Target"];
            if (piece.position() != target.position())
                child.dragOnto(piece, target);
        }
        for (const Clip& hungry : child.showing("hungryAnimation")) {
            for (const Clip& food : child.seen("real*"))
                child.dragOnto(food, hungry.parent()["hitArea"]);
        }
    }
}

} // namespace zunto
