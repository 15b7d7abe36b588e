#include "games/shooting/shoot_the_words.h"

#include "games/kit/draws.h"
#include "games/kit/words/sight_words.h"

namespace zunto {

/// The bubbles stay, and the words of the first three turns fall on them at random.
std::vector<std::string> ShootTheWords::deal()
{
    if (hits > 0) {
        wanted = order[std::size_t(hits)];
        return {};
    }
    order = shuffled(random, sightWordList1);
    wanted = order[0];
    const auto turns = std::ptrdiff_t(3);
    return shuffled(random, std::vector<std::string>(order.begin(), order.begin() + turns));
}

} // namespace zunto
