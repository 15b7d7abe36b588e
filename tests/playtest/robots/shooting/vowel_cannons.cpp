#include "games/kit/names.h"
#include "games/shooting/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

/// It knows the word by its picture, and taps the cannon of the letter whose box is lit.
void playVowelCannons(Child& child)
{
    using namespace shooting::vowels;
    while (child.playing()) {
        const Clip movie = child.movie();
        const std::string word{movie[cloud].label()};
        std::optional<char> wanted;
        for (int k = 1; k <= boxes && std::size_t(k) <= word.size(); ++k)
            if (!wanted && movie[boxName(k)].frame() == 2 && !movie[boxName(k)].field(boxText).visible())
                wanted = word[std::size_t(k - 1)];
        if (!wanted || !child.tap(movie[container][std::string(1, *wanted)]))
            child.wait(200ms);
    }
}

} // namespace zunto
