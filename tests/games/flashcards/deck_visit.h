#pragma once

#include "tests/playtest/kit/visit.h"

namespace zunto {

/// The key of the card whose word the word label shows.
inline std::string wordShown(const Visit& visit)
{
    return std::string{visit["nameText"].label()};
}

inline std::vector<std::string> backgroundsShown(const Visit& visit)
{
    std::vector<std::string> names;
    for (const Clip& background : visit.child.showing("bg*"))
        names.push_back(background.name());
    return names;
}

/// Taps the middle of it, and lets no time pass afterwards.
inline void touch(Visit& visit, std::string_view path)
{
    visit.stage().press(visit[path].toRoot());
    visit.stage().release(visit[path].toRoot());
}

} // namespace zunto
