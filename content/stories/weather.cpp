/*
 * Makes the loops of weather that pages lay over a scene. rain(), snowfall() and wind() differ in
 * the speck they draw and in the count, path and length that they pass to drifting().
 */
#include "content/stories/weather.h"

#include "content/kit/palette.h"
#include "content/stories/page.h"
#include "runtime/base/random.h"

namespace zunto::content {
namespace {

/// Scatters a speck over the page, and lets each copy drift along `way` and fade, out of step with the others.
Art drifting(const Drawing& speck, int count, Point way, int frames)
{
    // The keys split the path as they split the time, so the speed stays about even while the
    // speck fades at both ends. Over 20 frames it is fully visible from 5 to 17.
    ClipBuilder one;
    one.place(speck)
        .alpha(0)
        .key(1 + frames / 5, Ease::Linear)
        .at(way / 5)
        .alpha(1)
        .key(1 + frames * 4 / 5, Ease::Linear)
        .at(way * 4 / 5)
        .key(frames, Ease::Linear)
        .at(way)
        .alpha(0);
    const Art drift = one;

    // Seeding with the count gives the same scatter each time.
    Random random{static_cast<std::uint64_t>(count)};
    ClipBuilder all;
    for (int i = 0; i < count; ++i) {
        // One copy to each of `count` equal columns, at a random height. It starts half of `way`
        // back, so it crosses this point midway.
        const Point middle{((i + 0.5) / count - 0.5) * pageWidth, random.between(-190, 230)};
        all.place(drift)
            .at(middle - way / 2)
            .scaled(random.between(0.7, 1.1))
            .startFrame(random.randomRange(1, frames));
    }
    return all;
}

} // namespace

Art rain()
{
    const Drawing drop =
        Drawing{}.fill(svgPath("M2-14Q9 2 7 7A7 7 0 0 1-6 4Q-5-2 2-14z"), palette::blue.withAlpha(0.6));
    return drifting(drop, 44, {-30, 240}, 20);
}

Art snowfall()
{
    return drifting(Drawing{}.fill(circle({}, 6), palette::white, palette::pale(palette::sky), 1.5), 30, {30, 220},
                    100);
}

Art wind()
{
    const Path curl = svgPath("M-90 0H30a20 20 0 1 0-19-26M-60 22H70a15 15 0 1 1-14 20");
    return drifting(Drawing{}.stroke(curl, palette::sky, 6), 7, {360, -30}, 40);
}

} // namespace zunto::content
