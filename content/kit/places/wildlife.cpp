/*
 * Makes small looping clips for the scenes to scatter about. Two private helpers supply the
 * travel: roaming wanders and returns, drifting goes one way and shrinks at the end. An animal's
 * own motion, such as a wing beat, is a clip of its own placed inside that travel.
 */
#include "content/kit/places/wildlife.h"

#include "content/kit/balloon.h"
#include "content/kit/motions.h"
#include "content/kit/shading.h"
#include "content/movie/clip_builder.h"

namespace zunto::content::kit::places {
namespace {

using namespace palette;

Art roaming(const Art& art)
{
    ClipBuilder clip;
    // The last key returns to the start, so the loop closes without a jump. The widest swing is
    // 34; a gull reaches about 23 from its centre, which makes 57 and keeps within the 60 promised
    // in the header.
    clip.place(art).key(40).at(34, -18).key(80).at(6, -34).key(120).at(-32, -10).key(160).at(0, 0);
    return clip;
}

Art drifting(const Drawing& speck, double down)
{
    ClipBuilder clip;
    // The keys follow a nearly steady speed: 16 of 120 is 0.13 of the way, 60 is half, 104 is
    // 0.87. The speck is tiny at both ends, which hides the jump back. A negative down makes it
    // rise.
    Placing& it = clip.place(speck).scaled(0.2).key(16, Ease::Linear).at(6, down * 0.14).scaled(1);
    it.key(60, Ease::Linear).at(-7, down / 2).key(104, Ease::Linear).at(6, down * 0.87);
    it.key(120, Ease::Linear).at(0, down).scaled(0.1);
    return clip;
}

} // namespace

Art butterfly(Colour wings)
{
    Drawing wing;
    wing.fill(ellipse({8, 6}, 7, 6, 40), lighter(wings, 0.4)).fill(ellipse({10, -6}, 11, 8, -40), lighter(wings, 0.15));
    wing.fill(circle({12, -8}, 3), white);
    ClipBuilder clip;
    // Narrowing towards x 0 folds both wings onto the body, which is placed separately so that it
    // keeps its width.
    clip.place(bothSides(wing)).key(5).scaled(0.35, 1).key(10).scaled(1);
    clip.place(Drawing{}.stroke(line({{0, -7}, {0, 9}}), brown, 3.5).stroke(svgPath("M-4-15 0-7 4-15"), brown, 1.2));
    return roaming(clip);
}

Art gull()
{
    ClipBuilder clip;
    clip.place(Drawing{}.stroke(svgPath("M-20-4Q-9-14 0 0Q9-14 20-4"), white, 4))
        .key(12)
        .scaled(1.05, 0.3)
        .key(24)
        .scaled(1);
    return roaming(clip);
}

Art firefly()
{
    return roaming(pulsing(glow(15, lighter(yellow, 0.4)).fill(circle({}, 3), cream), -0.5, 40));
}

Art twinklingStar()
{
    return pulsing(sparkle(12, cream), -0.65, 56);
}

Art risingBubbles()
{
    return drifting(bubble().scaled(0.14).add(bubble().scaled(0.08).moved(12, 24)), -170);
}

Art fallingFlake()
{
    Drawing flake;
    for (const double angle : {30, 90, 150})
        flake.stroke(line({polar({}, 9, angle), polar({}, -9, angle)}), white, 3);
    return drifting(flake, 170);
}

} // namespace zunto::content::kit::places
