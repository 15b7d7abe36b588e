#include "games/feeding/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

void playChomp(Child& child)
{
    while (child.playing()) {
        for (const Clip& piece : child.seen("o*_?")) {
            const Clip target = piece.parent()[piece.name() + feeding::outlineMark];
            if (piece.position() != target.position())
                child.dragOnto(piece, target);
        }
        for (const Clip& hungry : child.showing(feeding::hungry)) {
            for (const Clip& food : child.seen(std::string{feeding::whole} + "*"))
                child.dragOnto(food, hungry.parent()[feeding::mouthArea]);
        }
    }
}

} // namespace zunto
