#include "games/splat/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

void playSplat(Child& child)
{
    while (child.playing()) {
        // Things are let fall well into view first.
        std::vector<Clip> items = child.seen(std::string{"*"} + splat::item + "*");
        std::erase_if(items, [&](const Clip& item) { return item.y() < child.screen().height / 3; });
        child.tapAny(items);
    }
}

} // namespace zunto
