#pragma once

#include "content/kit/scenery.h"
#include "runtime/base/random.h"

namespace zunto::content::kit {

/// The canvas of a scenery, painted from the back to the front. Whatever is put on it comes round again every
/// `wideScene` units, and is cut off at the edges.
class Panorama {
public:
    explicit Panorama(double width) : box(sceneBox(width)) {}

    /// A stripe across the whole width.
    void band(double top, double bottom, const Fill& fill);
    /// The whole scene.
    void wash(const Fill& fill) { band(box.y, box.bottom(), fill); }
    /// Land down to the bottom, whose skyline runs smoothly through heights spaced evenly from the middle of the
    /// scene to the right and round. Its colour goes from `crest` to `foot` within `depth`.
    void ridge(const std::vector<double>& heights, Colour crest, Colour foot, double depth = 120);
    /// A negative size mirrors.
    void put(const Drawing& piece, double x, double y, double size = 1);
    /// Copies at even steps all the way across.
    void row(const Drawing& piece, int count, double y, double size = 1);
    /// So many of the pieces, in turn, spread loosely between two heights. The lower ones are the larger.
    void scatter(const std::vector<Drawing>& pieces, int count, double top, double bottom, double size = 1);

    /// Something small that moves, for the lively form of the scenery. It is left out if it is not well inside.
    void enliven(const Art& art, double x, double y);

    const Drawing& still() const { return picture; }
    Art lively() const;

private:
    void add(const Drawing& piece);

    Rect box;
    Drawing picture;
    std::vector<std::pair<Art, Point>> life;
    Random random{7};
};

} // namespace zunto::content::kit
