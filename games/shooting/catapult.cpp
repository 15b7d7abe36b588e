#include "games/shooting/catapult.h"

#include "games/kit/draws.h"
#include "games/kit/words/letters.h"

namespace zunto {

/// The 27th item is "Z" again, spoken "zed".
bool Catapult::setUp()
{
    if (!content.within(alphabetLetters.size() + 1))
        return false;
    passLetter = int(*content.index());
    target = alphabetLetters[std::min(std::size_t(passLetter), alphabetLetters.size() - 1)];
    return true;
}

/// Two other letters from "B" to "Z"; "A" is never one.
std::vector<std::string> Catapult::deal()
{
    std::vector<std::string> texts{target};
    for (int k = 0; k < 2; ++k) {
        const auto other = drawWhere(random, std::views::iota(std::size_t{1}, std::size_t{26}),
                                     [&](std::size_t n) { return std::ranges::count(texts, alphabetLetters[n]) == 0; });
        texts.emplace_back(alphabetLetters[*other]);
    }
    return shuffled(random, texts);
}

Location Catapult::rightVoice() const
{
    return passLetter == int(alphabetLetters.size()) ? packSound("ZED_voxa") : packVoice(target);
}

} // namespace zunto
