/*
 * Drags each picture seen onto the sibling named after it plus the silhouette mark, over and over
 * until play ends.
 */
#include "games/puzzles/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

void playPictureDictionary(Child& child)
{
    while (child.playing()) {
        for (const Clip& picture : child.seen(std::string{puzzles::dictionary::picture} + "?"))
            child.dragOnto(picture, picture.parent()[picture.name() + puzzles::dictionary::silhouetteMark]);
    }
}

} // namespace zunto
