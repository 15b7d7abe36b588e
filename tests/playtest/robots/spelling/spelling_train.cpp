#include "tests/playtest/kit/child.h"

namespace zunto {

/// Names the picture, and brings each tile to a broken plank that stands where its letter does in that word.
void playSpellingTrain(Child& child)
{
    const Clip scene = child.movie()["mainScene"];
    while (child.playing()) {
        const std::string word{scene["objects1"]["objects"].label()};
        for (const Clip& tile : child.seen(scene["anscontainer"], "S?")) {
            for (std::size_t i = 0; i < word.size(); ++i) {
                const Clip plank = scene["container"]["S" + std::to_string(i + 1) + "T"];
                if (child.read(tile) == word.substr(i, 1) && child.sees(plank) && child.read(plank).empty())
                    child.dragOnto(tile, plank);
            }
        }
    }
}

} // namespace zunto
