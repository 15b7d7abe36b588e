/*
 * Wraps art in a new clip and moves it by keyed frames, leaving the art itself untouched. The
 * loops go through `moving` and end on the pose they began with, or one step short of it when
 * spinning, so that they start again without a jump. The motions that play once go through
 * `movingOnce`, which fixes the bounds and adds a stop.
 */
#include "content/kit/motions.h"

#include "content/movie/clip_builder.h"

namespace zunto::content::kit {
namespace {

/// A clip in which the art moves as the function says.
Art moving(const Art& art, const auto& keys)
{
    ClipBuilder clip;
    keys(clip.place(art));
    return clip;
}

/// The same, played once within the art's own bounds.
Art movingOnce(const Art& art, const auto& keys)
{
    ClipBuilder clip;
    clip.frame(art.bounds()).passThrough();
    keys(clip.place(art));
    // The keys give the clip its length, so the stop has to be set after them.
    return clip.stop(clip.frames());
}

} // namespace

Art breathing(const Art& art, int frames)
{
    return moving(art, [&](Placing& it) { it.key(frames / 2).scaled(0.99, 1.025).key(frames).scaled(1); });
}

Art floating(const Art& art, double rise, int frames)
{
    return moving(art, [&](Placing& it) { it.key(frames / 2).at(0, -rise).key(frames).at(0, 0); });
}

Art wobbling(const Art& art, double degrees, int frames)
{
    return moving(art, [&](Placing& it) {
        // With 48 frames the keys fall on 12, 36 and 48. The art passes through upright at full
        // speed, so the seam of the loop does not show.
        it.key(frames / 4, Ease::SineOut).rotated(degrees).key(frames * 3 / 4).rotated(-degrees);
        it.key(frames, Ease::SineIn).rotated(0);
    });
}

Art bouncing(const Art& art, double height, int frames)
{
    return moving(art, [&](Placing& it) {
        // With 20 frames it is squashed on 3, highest on 11 and back on the ground on 20.
        it.key(frames * 3 / 20, Ease::QuadOut).scaled(1.1, 0.88);
        it.key(frames * 11 / 20, Ease::QuadOut).at(0, -height).scaled(0.96, 1.05);
        it.key(frames, Ease::QuadIn).at(0, 0).scaled(1);
    });
}

Art leaping(const Art& art, double height, int frames)
{
    return moving(art, [&](Placing& it) {
        it.key(frames / 2, Ease::QuadOut).at(0, -height);
        it.key(frames, Ease::QuadIn).at(0, 0);
    });
}

Art pulsing(const Art& art, double growth, int frames)
{
    return moving(art, [&](Placing& it) { it.key(frames / 2).scaled(1 + growth).key(frames).scaled(1); });
}

Art spinning(const Art& art, int frames)
{
    // With 96 frames the last one shows 356.25 degrees. A full 360 would repeat the first frame
    // and make the turn hesitate.
    return moving(art, [&](Placing& it) { it.key(frames, Ease::Linear).rotated(360.0 * (frames - 1) / frames); });
}

Art jiggling(const Art& art, double amount, int frames)
{
    return moving(art, [&](Placing& it) {
        it.key(frames / 4, Ease::SineOut).scaled(1 + amount, 1 - amount);
        it.key(frames * 3 / 4).scaled(1 - amount, 1 + amount).key(frames, Ease::SineIn).scaled(1);
    });
}

Art popIn(const Art& art, int frames)
{
    // Set before any key, so this is the size on the first frame.
    return movingOnce(art, [&](Placing& it) { it.scaled(0).key(frames, Ease::BackOut).scaled(1); });
}

Art popOut(const Art& art, int frames)
{
    return movingOnce(art, [&](Placing& it) { it.key(frames, Ease::BackIn).scaled(0); });
}

Art shake(const Art& art, int frames)
{
    return movingOnce(art, [&](Placing& it) {
        int swing = 0;
        // With 14 frames the swings end on 3, 6, 8, 11 and 14. Multiplying before dividing puts
        // the last, upright one exactly on the final frame.
        for (const double degrees : {-8, 7, -5, 3, 0})
            it.key(1 + (frames - 1) * ++swing / 5).rotated(degrees);
    });
}

Art hop(const Art& art, double height, int frames)
{
    return movingOnce(art, [&](Placing& it) {
        it.key(frames * 3 / 16, Ease::QuadOut).scaled(1.12, 0.86);
        it.key(frames / 2, Ease::QuadOut).at(0, -height).scaled(0.94, 1.08);
        it.key(frames * 13 / 16, Ease::QuadIn).at(0, 0).scaled(1.08, 0.92).key(frames).scaled(1);
    });
}

Art once(const Art& clip)
{
    // The symbol may be shared with other art, so the stop goes into a copy.
    Symbol stopping = *clip.symbol();
    if (auto* timeline = std::get_if<Timeline>(&stopping.body)) {
        // An action already on the last frame gives way to the stop.
        std::erase_if(timeline->actions, [&](const FrameAction& action) { return action.frame == timeline->frames; });
        timeline->actions.push_back({.frame = timeline->frames});
    }
    return Art{std::make_shared<const Symbol>(std::move(stopping))};
}

Art anchored(const Art& art, Point fraction)
{
    const Rect box = art.bounds();
    // For a box at {0, 0}, 80 wide and 60 high, {0.5, 1} gives {40, 60}, and the art is then
    // placed at {-40, -60}.
    const Point origin{box.x + box.width * fraction.x, box.y + box.height * fraction.y};
    return moving(art, [&](Placing& it) { it.at(origin * -1); });
}

} // namespace zunto::content::kit
