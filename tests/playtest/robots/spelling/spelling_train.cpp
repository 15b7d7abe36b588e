#include "games/spelling/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

/// Names the picture, and brings each tile to a broken plank that stands where its letter does in that word.
void playSpellingTrain(Child& child)
{
    using namespace spelling::train;
    const Clip scene = child.movie()[spelling::train::scene];
    while (child.playing()) {
        const std::string word{scene[pictureHolder][picture].label()};
        for (const Clip& tile : child.seen(scene[tiles], std::string{spelling::train::tile} + "?")) {
            for (std::size_t i = 0; i < word.size(); ++i) {
                const Clip plank = scene[bridge][plankOf(int(i) + 1)];
                if (child.read(tile) == word.substr(i, 1) && child.sees(plank) && child.read(plank).empty())
                    child.dragOnto(tile, plank);
            }
        }
    }
}

} // namespace zunto
