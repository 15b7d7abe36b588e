#pragma once

#include "tests/playtest/kit/visit.h"

namespace zunto {

/// The items that are shown, in play or not.
inline std::vector<Clip> inPlay(const Visit& visit)
{
    std::vector<Clip> items = visit.movie().childrenContaining("jelly");
    std::erase_if(items, [](const Clip& item) { return !item.visible(); });
    return items;
}

} // namespace zunto
