#pragma once

#include "runtime/base/random.h"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <vector>

/// Draws that exclude. They choose among the candidates that qualify, so none of them can go on for ever.
namespace zunto {

template <typename List>
using ItemOf = std::remove_cvref_t<decltype(*std::begin(std::declval<const List&>()))>;

/// A shuffled copy of any list.
template <typename List>
std::vector<ItemOf<List>> shuffled(Random& random, const List& list)
{
    std::vector<ItemOf<List>> copy(std::begin(list), std::end(list));
    random.ShuffleArray(copy);
    return copy;
}

/// One of the items that qualify, each as likely as another; nothing if none does.
template <typename List>
std::optional<ItemOf<List>> drawWhere(Random& random, const List& list, auto qualifies)
{
    std::vector<ItemOf<List>> candidates;
    std::copy_if(std::begin(list), std::end(list), std::back_inserter(candidates), qualifies);
    if (candidates.empty())
        return std::nullopt;
    return random.pick(candidates);
}

/// One of the items that differ from `excluded`; any item if none does. The list must not be empty.
template <typename List>
ItemOf<List> drawOtherThan(Random& random, const List& list, const auto& excluded)
{
    const auto other = drawWhere(random, list, [&](const auto& item) { return item != excluded; });
    return other ? *other : random.pick(list);
}

/// A whole number from min to max other than `excluded`, unless that is the only one.
inline int drawOtherThan(Random& random, int min, int max, std::optional<int> excluded)
{
    if (!excluded || *excluded < min || *excluded > max || min == max)
        return random.randomRange(min, max);
    const int drawn = random.randomRange(min, max - 1);
    return drawn < *excluded ? drawn : drawn + 1;
}

/// Takes a random item out of a list, which must not be empty.
template <typename Item>
Item takeAny(Random& random, std::vector<Item>& list)
{
    const auto place = list.begin() + random.randomRange(0, static_cast<int>(list.size()) - 1);
    Item item = std::move(*place);
    list.erase(place);
    return item;
}

/// `count` different values from the positions `low` to `high`, in the order drawn; fewer if there are no more.
template <typename List>
std::vector<ItemOf<List>> randomSubsetOfArray(Random& random, const List& list, int low, int high, int count)
{
    std::vector<ItemOf<List>> candidates;
    for (int i = std::max(low, 0); i <= high && i < std::ssize(list); ++i)
        candidates.push_back(std::begin(list)[i]);

    std::vector<ItemOf<List>> drawn;
    while (std::ssize(drawn) < count && !candidates.empty()) {
        drawn.push_back(random.pick(candidates));
        std::erase(candidates, drawn.back());
    }
    return drawn;
}

} // namespace zunto
