#include "tests/playtest/robots/spelling/fishing.h"

namespace zunto {

bool fishFor(Child& child, std::string_view word)
{
    const Clip hook = child.movie()["boat"]["pnt2"];
    if (!child.sees(hook) || hook.frame() != 1)
        return false;
    for (const Clip& fish : child.seen("fish?")) {
        if (child.read(fish) == word)
            return child.dragOnto(hook, fish);
    }
    return false;
}

} // namespace zunto
