/*
 * Makes a single attempt at a fish and reports how it went, leaving the callers' loops to wait and
 * try again when it returns false.
 */
#include "tests/playtest/robots/spelling/fishing.h"
#include "games/spelling/contract.h"

namespace zunto {

namespace fishing = spelling::fishing;

bool fishFor(Child& child, std::string_view word)
{
    const Clip hook = child.movie()[fishing::boat][fishing::hook];
    if (!child.sees(hook) || hook.frame() != 1)
        return false;
    for (const Clip& fish : child.seen(std::string{fishing::fish} + "?")) {
        if (child.read(fish) == word)
            return child.dragOnto(hook, fish);
    }
    return false;
}

} // namespace zunto
