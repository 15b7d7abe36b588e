/*
 * Puts food together from its pieces, then feeds the whole food to whoever is hungry. Both steps
 * run on each pass, and each tries two name patterns, as the games name their clips differently.
 */
#include "games/feeding/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

void playChomp(Child& child)
{
    // The pieces of a shared container, and those of a picture's own clip.
    const std::array piecePatterns{std::string{"o*_?"}, std::string{feeding::activityPieceStem} + "?"};
    const std::array foodPatterns{std::string{feeding::whole} + "*", std::string{feeding::activityWhole}};
    while (child.playing()) {
        for (const std::string& pattern : piecePatterns) {
            for (const Clip& piece : child.seen(pattern)) {
                // The outline is the piece's sibling, named after it with a mark added. Equal
                // positions mean that the piece is already in place.
                const Clip target = piece.parent()[piece.name() + feeding::outlineMark];
                if (piece.position() != target.position())
                    child.dragOnto(piece, target);
            }
        }
        for (const Clip& hungry : child.showing(feeding::hungry)) {
            for (const std::string& pattern : foodPatterns) {
                for (const Clip& food : child.seen(pattern))
                    child.dragOnto(food, hungry.parent()[feeding::mouthArea]);
            }
        }
    }
}

} // namespace zunto
