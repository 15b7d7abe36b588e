#include "content/activities/scrubbing.h"

#include "content/kit/balloon.h"
#include "content/kit/effects.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/shading.h"
#include "content/movie/clip_builder.h"
#include "games/activities/contract.h"

namespace zunto::content {

namespace {

constexpr Colour mud = Colour::rgb(0x8A5A3C);

} // namespace

/// A scrubbing brush whose bubbles are the rubbing area. It scrubs to and fro while it is held.
Art scrubbingBrush()
{
    Drawing brush = kit::glossy(rectangle({-70, -40, 140, 46}, 18), palette::blue);
    brush.add(kit::glossy(rectangle({-40, -78, 80, 44}, 20), palette::lighter(palette::blue, 0.3)));
    for (int tuft = 0; tuft < 7; ++tuft)
        brush.fill(rectangle({-63 + tuft * 18.0, 4, 10, 30}, 5), palette::yellow);
    Drawing foam;
    for (const auto& [x, y, r] :
         {std::tuple{-50.0, 44.0, 22.0}, {-12, 52, 28}, {30, 44, 24}, {58, 54, 17}, {8, 30, 16}})
        foam.add(kit::bubble().scaled(r / 60).moved(x, y));
    ClipBuilder lather;
    lather.place(kit::jiggling(foam, 0.1, 8));
    ClipBuilder tool;
    tool.place(activities::rub::area, lather);
    tool.place(brush).key(1).rotated(-8).key(4).rotated(8).key(7).rotated(-8);
    return tool.lasts(6);
}

Drawing mudSpot(int form)
{
    return kit::blot(form % 2 ? mud : palette::darker(mud, 0.15), form).fitted(110 + form % 3 * 14).rotated(form * 37);
}

/// A drop of mud that falls off and splashes out of sight when the brush touches it.
Art mudDrop()
{
    const Drawing drop = Drawing{}.fill(svgPath("M0 -26C12 -8 18 2 18 12A18 18 0 0 1 -18 12C-18 2 -12 -8 0 -26Z"), mud);
    ClipBuilder clip;
    clip.place(drop).key(1).key(12, Ease::QuadIn).at(0, 150).scaled(1.3, 0.7).alpha(0).key(13);
    return clip.stop(13);
}

} // namespace zunto::content
