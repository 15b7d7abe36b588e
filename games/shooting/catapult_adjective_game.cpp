#include "games/shooting/catapult_adjective_game.h"

#include "games/kit/draws.h"
#include "games/kit/words/parts_of_speech.h"

namespace zunto {
namespace {

/// The nouns that the cards may show, each as often as the rounding of -2 + 15u gives it: the ends half as often.
constexpr auto nounIndices = [] {
    std::array<int, 30> all{};
    for (int i = 0; i < 30; ++i)
        all[std::size_t(i)] = 3 + (i + 1) / 2;
    return all;
}();

} // namespace

std::vector<std::string> CatapultAdjectiveGame::deal()
{
    const int first = random.pick(nounIndices);
    const int second = *drawWhere(random, nounIndices, [&](int k) { return k != first; });
    target = adjectiveWordList[std::size_t(random.randomRange(0, int(adjectiveWordList.size()) - 1))];
    return shuffled(random, std::vector<std::string>{target, std::string{shortNounWordList[std::size_t(first)]},
                                                     std::string{shortNounWordList[std::size_t(second)]}});
}

} // namespace zunto
