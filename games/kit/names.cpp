/*
 * Reads words and numbers out of clip names, and finds clips by numbered name or by path.
 */
#include "games/kit/names.h"

#include <algorithm>
#include <charconv>

namespace zunto {

std::string wordOf(const Clip& clip)
{
    // A name without an underscore is returned whole.
    return clip.name().substr(0, clip.name().find('_'));
}

int numberOf(const Clip& clip)
{
    const std::string_view name = clip.name();
    // Only digits at the end count: "a12b3" gives 3, and a name that ends in none gives 0.
    const std::string_view digits = name.substr(name.find_last_not_of("0123456789") + 1);
    int number = 0;
    std::from_chars(digits.begin(), digits.end(), number);
    return number;
}

std::vector<Clip> numberedChildren(const Clip& parent, std::string_view prefix)
{
    std::vector<Clip> children;
    // Counts from 1 and stops at the first gap, so 1, 2 and 4 yield two clips.
    while (const Clip next = parent.find(prefix, static_cast<int>(children.size()) + 1))
        children.push_back(next);
    return children;
}

Clip below(Clip from, std::string_view path)
{
    while (!path.empty()) {
        const std::size_t cut = std::min(path.find('/'), path.size());
        from = from[path.substr(0, cut)];
        // The limit keeps the last part, which has no slash after it, from cutting past the end.
        path.remove_prefix(std::min(cut + 1, path.size()));
    }
    return from;
}

} // namespace zunto
