/*
 * Builds the pack of a game in which a vehicle is joined dot by dot and then washed. Mud, soap,
 * trickles and drops are spread by one grid function, whose points depend on its arguments alone.
 * These layers and the pencil lines of a vehicle go into one clip, under names from the game's
 * contract. The pack function at the end places four such clips among background, tools and hints,
 * and adds icons and sounds.
 */
#include "content/kit/effects.h"
#include "content/kit/endings.h"
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/motions.h"
#include "content/kit/shading.h"
#include "content/pack/pack.h"
#include "content/pictures/treatments.h"
#include "content/tracing/numbered_dot.h"
#include "content/tracing/vehicles.h"
#include "content/tracing/wash_tools.h"
#include "games/tracing/contract.h"
#include "runtime/base/random.h"

#include <algorithm>

namespace zunto::content {
namespace {

using namespace palette;
using kit::Mood;

constexpr double pencilWidth = 7;

/// Points of a staggered grid that lie on the vehicle's body, from the top down.
std::vector<Point> spotsOn(const Vehicle& vehicle, double spacing, double jitter)
{
    // Seeded anew on each call, so equal arguments give equal spots.
    Random random{7};
    std::vector<Point> spots;
    const Rect box = vehicle.outline.bounds();
    // With a spacing of 72, rows lie 62.64 apart and odd ones start 36 further right: y = 34, then
    // 96.64; x = 34, then 70.
    for (int row = 0; 34 + row * spacing * 0.87 < box.height; ++row) {
        for (double x = 34 + row % 2 * spacing / 2; x < box.width; x += spacing) {
            const Point spot = box.origin() + Point{x, 34 + row * spacing * 0.87};
            // The test comes before the jitter, so a spot near the rim can end up just outside the
            // outline.
            if (vehicle.outline.contains(spot))
                spots.push_back(spot + Point{random.between(-jitter, jitter), random.between(-jitter, jitter)});
        }
    }
    return spots;
}

/// The outline from one dot on to another, in small even steps.
std::vector<Point> stretch(const Vehicle& vehicle, Point from, Point to)
{
    const std::vector<Point> corners = vehicle.outline.flattened().front();
    std::vector<Point> ring;
    // The end of an edge is left out, since the next edge begins with that same point.
    for (std::size_t k = 1; k < corners.size(); ++k) {
        const double length = distance(corners[k - 1], corners[k]);
        for (double along = 0; along < length; along += 6)
            ring.push_back(mix(corners[k - 1], corners[k], along / length));
    }
    const auto nearest = [&](Point dot) {
        return std::ranges::min_element(ring, {}, [&](Point point) { return distance(point, dot); });
    };
    // Puts the start first, so that a stretch may run across the point where the outline begins.
    // It follows the outline's own direction: with the two dots swapped it would go the rest of
    // the way round.
    std::ranges::rotate(ring, nearest(from));
    // Searches again, as the rotation has moved the points; the + 1 takes in the end point.
    return {ring.begin(), nearest(to) + 1};
}

/// A pencil line that draws itself.
Art segment(const std::vector<Point>& points)
{
    constexpr int frames = 6;
    ClipBuilder pencil;
    for (int frame = 1; frame <= frames; ++frame) {
        // With 20 points the frames show 5, 9, 13, 17, 20 and 20: the line is whole one frame
        // before the end, and min keeps the count within the points.
        const auto drawn = std::min<std::size_t>(points.size(), 1 + points.size() * frame / (frames - 1));
        pencil.place(Drawing{}.stroke(line({points.begin(), points.begin() + drawn}), ink, pencilWidth)).onFrame(frame);
    }
    return pencil;
}

Drawing mud(const Vehicle& vehicle)
{
    Drawing splashes;
    splashes.fill(rectangle(vehicleBox), linear(brown.withAlpha(0.05), brown.withAlpha(0.5)));
    int form = 0;
    for (const Point spot : spotsOn(vehicle, 125, 22)) {
        if (distance(spot, vehicle.face) > 105)
            splashes.add(silhouette(kit::blot(brown, form), darker(brown, form % 2 * 0.2))
                             .fitted(80 + form % 3 * 22)
                             .moved(spot));
        // Counted for skipped spots too, so a blot keeps its shape, size and shade if the clearing
        // around the face is changed.
        ++form;
    }
    return splashes.clipped(vehicle.outline);
}

/// The vehicle arrives muddy and waits; later it gleams, hoots, and takes a turn up and down the bay.
Art mainTimeline(const Vehicle& vehicle)
{
    ClipBuilder done;
    done.place(idling(vehicle, Mood::Sorry, mud(vehicle))).frames(1, 11).alpha(0.3).key(8, Ease::QuadOut).alpha(1);
    done.place(idling(vehicle, Mood::Happy)).frames(12, 59);
    // It backs off 46 to the right, speeds out to the left, and between frames 100 and 101 jumps
    // from -1250 to 1250, so that it returns from the right still facing left.
    Placing& drive = done.place(driving(vehicle)).frames(60, 150);
    drive.key(76)
        .at(46, 0)
        .key(100, Ease::QuadIn)
        .at(-1250, 0)
        .key(101, Ease::Hold)
        .at(1250, 0)
        .key(132, Ease::BackOut)
        .at(0, 0);
    const Art gleam = kit::twinkles(vehicle.outline.bounds().grown(-30), 12);
    done.place(gleam).frames(13, 70);
    done.place(gleam).frames(132, 150);
    return done.label(10, tracing::wash::waitLabel)
        .label(14, tracing::wash::praiseLabel)
        .label(72, tracing::wash::goLabel);
}

Art soapLayer(const Vehicle& vehicle)
{
    ClipBuilder patches;
    int number = 0;
    for (const Point spot : spotsOn(vehicle, 72, 5)) {
        // Counts grid places, not patches: a spot over the eyes is dropped without closing the
        // gap, so a number may have no patch.
        ++number;
        const bool overTheEyes = distance(spot, vehicle.face) < 84;
        if (!overTheEyes)
            patches.place(contract::numbered(tracing::wash::soap, number), holding(foam(number))).at(spot);
    }
    patches.place(tracing::wash::bubbling[0], risingBubbles()).at(250, 200);
    patches.place(tracing::wash::bubbling[1], risingBubbles()).at(540, 220);
    return holding(patches, tracing::wash::soapPatches);
}

Art waterLayer(const Vehicle& vehicle)
{
    ClipBuilder trickle;
    trickle.place(waterDrop().scaled(0.55))
        .alpha(0)
        .key(3)
        .at(0, 8)
        .alpha(0.9)
        .key(14, Ease::QuadIn)
        .at(0, 85)
        .alpha(0);
    ClipBuilder water;
    water.place(idling(vehicle, Mood::Laughing,
                       Drawing{}.fill(vehicle.outline, linear(white.withAlpha(0.35), white.withAlpha(0)))));
    int beat = 0;
    // 5 and 14 share no factor, so 14 spots in a row begin on 14 different frames: 1, 6, 11, 2, 7
    // and so on.
    for (const Point spot : spotsOn(vehicle, 105, 20))
        water.place(trickle).at(spot).startFrame(1 + 5 * beat++ % 14);
    return water;
}

Art wetLayer(const Vehicle& vehicle)
{
    const Drawing drops = waterDrop().add(waterDrop().scaled(0.55).moved(30, 18));
    ClipBuilder wet;
    wet.place(idling(vehicle, Mood::Happy));
    int number = 0;
    for (const Point spot : spotsOn(vehicle, 135, 14)) {
        ++number;
        if (distance(spot, vehicle.face) > 80)
            wet.place(contract::numbered(tracing::segment, number), holding(number % 2 ? drops : drops.mirrored()))
                .at(spot);
    }
    return wet;
}

// There are as many segments as dots: segment k runs from dot k to dot k + 1, and the last one
// closes the outline back to the first dot. With nine dots, 1 to 8 are pencil lines that draw
// themselves and 9 is `given`.
Art vehicleClip(const Vehicle& vehicle)
{
    const std::vector<Point>& dots = vehicle.dots;
    const int count = dots.size();
    ClipBuilder clip;
    clip.frame(vehicleBox).passThrough();
    clip.place(tracing::wash::body, mainTimeline(vehicle));
    clip.place(tracing::wash::waterLayer, waterLayer(vehicle));
    clip.place(tracing::wash::wetLayer, wetLayer(vehicle));
    clip.place(tracing::wash::soapLayer, soapLayer(vehicle));

    // The last part of the outline is given: it holds the underside, and a faint sketch of all the rest.
    ClipBuilder given;
    given.place(lineArt(vehicle.body, darker(sky, 0.5), 3).add(vehicle.body.faded(0.1))).alpha(0.8);
    given.place(Drawing{}.stroke(line(stretch(vehicle, dots.back(), dots.front())), ink, pencilWidth));
    given.place(wheelsOf(vehicle).add(faceOf(vehicle, Mood::Sleepy)));
    clip.place(contract::numbered(tracing::segment, count), given.lasts(3).stop(3));

    ClipBuilder og;
    for (int k = 1; k <= count; ++k) {
        if (k < count)
            clip.place(contract::numbered(tracing::segment, k), segment(stretch(vehicle, dots[k - 1], dots[k])));
        og.place(contract::numbered(tracing::dot, k), holding(numberedDot(k))).at(dots[k - 1]);
    }
    clip.place(tracing::wash::outline, og);
    return clip;
}

Drawing iconOf(const Vehicle& vehicle)
{
    Drawing motif = parked(vehicle, Mood::Laughing);
    // The x also serves as the form, which turns the two heaps differently: 630 * 125 degrees
    // comes to 270 past whole turns, 660 * 125 to 60.
    for (const Point at : {Point{630, 60}, {660, 190}})
        motif.add(foam(int(at.x)).scaled(1.7).moved(at));
    return kit::icon(motif.add(sponge().still().scaled(1.6).rotated(-18).moved(150, 60)), sky);
}

} // namespace

Pack vehicleWash()
{
    Pack pack{tracing::wash::key};
    auto& scene = pack.movie();
    scene.place(tracing::wash::background, washBay());
    // Paired by position with the contract's list, so a new order there needs the same order here;
    // the assertion checks the count alone.
    const Vehicle drawn[] = {littleCar(), familyCar(), iceCreamTruck(), deliveryTruck()};
    static_assert(std::size(drawn) == tracing::wash::vehicles.size());
    for (int number = 1; const auto& vehicle : tracing::wash::vehicles) {
        scene.place(tracing::wash::vehicleOf(vehicle), vehicleClip(drawn[number - 1]));
        pack.item(number, iconOf(drawn[number - 1]));
        ++number;
    }
    // It reaches in from the side, so that it hides neither the first dot nor the way to the second.
    scene.place(tracing::hintHand, holding(kit::hand().rotated(25).moved(-6, 14))).passThrough();
    scene.place(tracing::wash::sponge, sponge());
    scene.place(tracing::wash::hose, hose());
    scene.place(tracing::wash::cloth, cloth());
    scene.place(tracing::wash::rubArrow, kit::pulsing(kit::hand()));
    ClipBuilder arrow;
    arrow.place(kit::nudgingArrow()).at(26, -50).scaled(-1, 1);
    scene.place(tracing::wash::tapArrow, arrow);
    kit::placeCelebration(scene);
    pack.promise(tracing::wash::promises());

    pack.music(tracing::wash::music, "skipping");
    pack.sound(tracing::wash::instruction, Sound::instruction("Time to clean!"));
    pack.voice("car_Voxa", "car");
    pack.voice("icecreamtruck_Voxa", "ice cream truck");
    pack.voice("truck_Voxa", "truck");
    return pack;
}

} // namespace zunto::content
