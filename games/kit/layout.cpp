/*
 * Places named children by adding up shares of the screen, shares of their own size and plain
 * points.
 */
#include "games/kit/layout.h"

namespace zunto {

void lay(const Clip& parent, const std::vector<Placed>& places, Size screen)
{
    for (const Placed& each : places) {
        const Clip clip = parent[each.name];
        if (each.height > 0)
            clip.scaleToHeight(each.height * screen.height);
        // Own size is read after scaling: at 384 high, an `own.y` of -0.5 lifts the clip by 192.
        clip.moveTo({each.screen.x * screen.width + each.own.x * clip.width() + each.points.x,
                     each.screen.y * screen.height + each.own.y * clip.height() + each.points.y});
    }
}

} // namespace zunto
