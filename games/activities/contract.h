#pragma once

#include "games/kit/contract.h"

/// What the movies of the activity templates hold for their drivers.
namespace zunto::activities {

/// All the activity's pictures lie on this clip.
inline constexpr const char* content = "ccontent";
inline constexpr const char* burst = "tapAnim";

/// Collecting: baskets "container1" and so on, and the pictures that belong in basket n, "container<n>t1" and so on.
namespace collect {

inline constexpr const char* sorting = "CollectObjects";
inline constexpr const char* throwing = "CollectMovingObjects";
inline constexpr const char* basket = "container";
inline constexpr const char* hint = "feedArrow";
/// The box out of which the pictures of the throwing template fly.
inline constexpr const char* box = "src";

/// "container<basket>t", which begins the names of the pictures that belong in that basket.
inline std::string picturesOf(int basket)
{
    return contract::numbered(collect::basket, basket) + "t";
}

/// Every collecting movie has its first basket and a picture for it.
inline contract::Promises promises(int baskets)
{
    contract::Promises promised{content};
    promised.addBelow(content, {burst, hint}).addRun(basket, 1, baskets, content);
    for (int k = 1; k <= baskets; ++k)
        promised.add(contract::below(content, picturesOf(k) + "1"));
    return promised;
}

} // namespace collect

} // namespace zunto::activities
