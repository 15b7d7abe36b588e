#include "games/climbing/contract.h"
#include "games/kit/words/weekdays.h"
#include "tests/playtest/kit/child.h"

#include <algorithm>

namespace zunto {

/// Puts the days in order one swap at a time, from the left; tiles already in order are picked up and put down.
void playDaysOfWeek(Child& child)
{
    const auto dayOf = [&](const Clip& tile) {
        return std::ranges::find(weekDays, child.read(tile)) - weekDays.begin();
    };
    while (child.playing()) {
        std::vector<Clip> tiles = child.seen(std::string{climbing::weekdays::tile} + "?");
        std::erase_if(tiles, [&](const Clip& tile) { return child.read(tile).empty(); });
        if (tiles.size() != climbing::weekdays::tiles) {
            child.wait(500ms);
            continue;
        }
        std::ranges::sort(tiles, {}, [](const Clip& tile) { return tile.toRoot().x; });
        std::vector<Clip> wanted = tiles;
        std::ranges::sort(wanted, {}, dayOf);
        const auto wrong = std::ranges::mismatch(tiles, wanted);
        if (wrong.in1 == tiles.end())
            child.dragTo(tiles.front(), tiles.front().rootBounds().centre());
        else
            child.dragOnto(*wrong.in2, *wrong.in1);
        child.wait(1s);
    }
}

} // namespace zunto
