#pragma once

#include "runtime/clip.h"

#include <cmath>
#include <optional>

namespace zunto {

/// The point nearest the middle of where the two boxes meet at which the art of both lies: there a press meets `over`
/// first, unless `over` lets it through to `under`.
inline std::optional<Point> onTheArtOfBoth(const Clip& over, const Clip& under)
{
    const Rect box = over.rootBounds().intersected(under.rootBounds());
    const Point middle = box.centre();
    std::optional<Point> best;
    constexpr int cells = 25;
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            const Point at{box.x + box.width * (i + 0.5) / cells, box.y + box.height * (j + 0.5) / cells};
            const auto away = [&](Point p) { return std::hypot(p.x - middle.x, p.y - middle.y); };
            if (over.hitsShape(at) && under.hitsShape(at) && (!best || away(at) < away(*best)))
                best = at;
        }
    }
    return best;
}

} // namespace zunto
