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

/// Finding the odd one out: sets "set_<key>", shown one at a time, in each of which the picture whose name holds
/// "right" is the one that does not belong.
namespace odd {

inline constexpr const char* key = "OddOneOut";
inline constexpr const char* set = "set";
inline constexpr const char* right = "right";
/// In each set, over its odd picture.
inline constexpr const char* hint = "tapArrow";
/// Shown when the last set is solved. A movie may leave it out.
inline constexpr const char* finished = "final";

inline std::string setNamed(std::string_view setKey)
{
    return std::string{set} + "_" + std::string{setKey};
}

/// The pictures of a set: the odd one first, `right_<word>`, then the others, `<word>_<k>`.
inline std::string oddPicture(std::string_view word)
{
    return std::string{right} + "_" + std::string{word};
}

inline contract::Promises promises(int sets)
{
    contract::Promises promised{content};
    for (int k = 1; k <= sets; ++k)
        promised.add(contract::below(content, setNamed(std::to_string(k)) + "/" + hint));
    return promised;
}

} // namespace odd

} // namespace zunto::activities
