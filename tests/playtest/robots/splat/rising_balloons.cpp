#include "games/splat/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

void playPop(Child& child)
{
    while (child.playing()) {
        // Whole balloons that have risen well into view.
        std::vector<Clip> balloons = child.seen(std::string{"*"} + splat::item + "*");
        std::erase_if(balloons, [&](const Clip& balloon) {
            return !balloon[splat::balloons::whole].visible() || balloon.y() > child.screen().height * 0.7;
        });
        child.tapAny(balloons);
    }
}

} // namespace zunto
