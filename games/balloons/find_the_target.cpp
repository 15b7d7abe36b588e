#include "games/balloons/find_the_target.h"

#include "games/kit/draws.h"
#include "games/kit/words/letters.h"

#include <algorithm>
#include <numeric>

namespace zunto {

std::optional<std::string> letterVoiceOf(ContentKey key)
{
    if (key.number() == ContentKey::zed)
        return "ZED_voxa";
    if (const auto letter = key.row(alphabetLetters))
        return std::string{*letter} + "_Voxa";
    return std::nullopt;
}

std::vector<int> dealWithFreeDecoys(Random& random, int slots, int target, int rights, std::span<const int> decoys)
{
    std::vector<int> places(std::size_t(std::max(slots, 0)));
    std::iota(places.begin(), places.end(), 0);
    const std::vector<int> chosen = randomSubsetOfArray(random, places, 0, slots - 1, rights);

    std::vector<int> letters;
    for (const int place : places) {
        const bool right = std::ranges::find(chosen, place) != chosen.end();
        letters.push_back(right || decoys.empty() ? target : random.pick(decoys));
    }
    return letters;
}

std::vector<int> dealWithDistinctDecoys(Random& random, int target, int rights, int decoys, std::span<const int> pool)
{
    std::vector<int> letters(std::size_t(std::max(rights, 0)), target);
    for (int k = 0; k < decoys; ++k) {
        const auto decoy =
            drawWhere(random, pool, [&](int letter) { return std::ranges::find(letters, letter) == letters.end(); });
        if (!decoy)
            break;
        letters.push_back(*decoy);
    }
    random.ShuffleArray(letters);
    return letters;
}

void TargetHunt::deal(std::span<const int> letters, int right)
{
    target = right;
    toFind = int(std::ranges::count(letters, right));
    ended = false;
}

void TargetHunt::found()
{
    if (toFind > 0)
        --toFind;
}

void TargetHunt::settled()
{
    if (toFind > 0 || ended)
        return;
    ended = true;
    if (onAllFound)
        onAllFound();
}

} // namespace zunto
