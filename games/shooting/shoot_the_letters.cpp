#include "games/shooting/shoot_the_letters.h"

#include "games/kit/draws.h"
#include "games/kit/words/letters.h"

namespace zunto {
namespace {

/// Each offset from the target as often as it comes up when -2 + 4u is rounded: the ends half as often.
constexpr std::array<int, 8> offsets{-2, -1, -1, 0, 0, 1, 1, 2};

} // namespace

bool ShootTheLetters::setUp()
{
    const std::optional<std::string_view> letter = content.row(alphabetLetters);
    PassingLetter = content.number();
    wanted = letter.value_or("");
    return bool(letter);
}

/// Two letters within two places of the target, other than the target and each other.
std::vector<std::string> ShootTheLetters::deal()
{
    std::vector<std::string> texts{wanted};
    for (int k = 0; k < 2; ++k) {
        const auto offset = drawWhere(random, offsets, [&](int d) {
            const int n = PassingLetter + d;
            return n >= 1 && n <= int(alphabetLetters.size()) &&
                   std::ranges::count(texts, alphabetLetters[std::size_t(n - 1)]) == 0;
        });
        texts.emplace_back(alphabetLetters[std::size_t(PassingLetter + offset.value_or(0) - 1)]);
    }
    return shuffled(random, texts);
}

} // namespace zunto
