/*
 * Builds a toy steam train from vector shapes, with y = 0 as the rail and the engine to the right
 * of its two wagons. The drawings of engine and wagons pass through train(), which sets them in
 * line, puts wheels under them and, for a moving train, adds smoke, bobbing and spin. steamTrain()
 * then joins a still train and a moving one on one timeline, so both share the same layout.
 */
#include "content/spelling/railway.h"

#include "content/kit/face.h"
#include "content/kit/landscape.h"
#include "content/kit/mascot.h"
#include "content/kit/motions.h"
#include "content/kit/shading.h"
#include "content/pictures/pictures.h"

namespace zunto::content {
namespace {

using namespace palette;

// The middle of the funnel's yellow cap, which spans x from -38 to 26: (-38 + 26) / 2 = -6. It
// must move with the cap, or the smoke rises beside the funnel.
constexpr Point funnelTop{-6, -178};

Drawing wheel(double radius)
{
    Drawing wheel;
    wheel.fill(circle({}, radius), ink)
        .fill(circle({}, 0.8 * radius), red)
        .fill(circle({}, 0.64 * radius), darker(red, 0.6));
    for (int angle = 0; angle < 360; angle += 60)
        wheel.stroke(line({{}, polar({}, 0.66 * radius, angle)}), yellow, radius / 7);
    return wheel.fill(circle({}, radius / 4), yellow, orange, 2);
}

Drawing engine()
{
    Drawing engine;
    engine.add(kit::glossy(polygon({{-20, -120}, {-32, -170}, {20, -170}, {8, -120}}, 4), blue));
    engine.add(kit::glossy(rectangle({-38, -182, 64, 20}, 9), yellow))
        .add(kit::glossy(circle({-72, -128}, 19), yellow));
    // The boiler is painted after the funnel and the round yellow parts, so it hides their inner
    // edges.
    engine.add(kit::glossy(circle({48, -90}, 14), yellow)).add(kit::glossy(rectangle({-130, -130, 178, 84}, 36), red));
    for (const double x : {-90, -46})
        engine.fill(rectangle({x, -130, 10, 84}), linear(lighter(yellow), orange));
    engine.add(kit::stillFace().scaled(0.62).moved(4, -88));

    engine.add(kit::glossy(rectangle({-218, -184, 112, 140}, 12), blue));
    const Path window = rectangle({-206, -172, 88, 76}, 12);
    engine.fill(window, linear(pale(sky), cream)).add(kit::mascotHead().fitted(84).moved(-162, -130).clipped(window));
    engine.add(kit::glossy(rectangle({-230, -200, 136, 24}, 12), red));
    engine.add(kit::glossy(polygon({{22, -52}, {44, -52}, {66, -8}, {22, -8}}, 6), yellow));
    return engine.add(kit::shaded(rectangle({-224, -56, 270, 20}, 8), lighter(ink, 0.2)));
}

/// An open wagon about x = 0, with two passengers.
Drawing wagon(Colour colour, const char* behind, const char* ahead)
{
    Drawing wagon;
    // The coupling reaches x = 122. For the wagon at -340 that is -218, the left side of the
    // engine's cab.
    wagon.stroke(line({{80, -44}, {122, -44}}), ink, 9);
    wagon.add(picture(behind, 124, Facing::Right).moved(-42, -122))
        .add(picture(ahead, 124, Facing::Right).moved(42, -122));
    wagon.add(kit::glossy(rectangle({-92, -98, 184, 66}, 14), colour));
    wagon.add(kit::glossy(rectangle({-100, -104, 200, 16}, 8), lighter(colour)));
    for (const double x : {-52, 0, 52})
        wagon.fill(star({x, -66}, 13, 7, 5, 2), cream);
    return wagon;
}

Art smoke()
{
    ClipBuilder puff;
    puff.place(kit::cloud(1))
        .width(110)
        .scaled(0.15)
        .key(8, Ease::QuadOut)
        .at(-30, -52)
        .scaled(0.7)
        .key(24, Ease::Linear)
        .at(-190, -96)
        .scaled(1.2)
        .alpha(0);
    ClipBuilder trail;
    // A puff runs for 24 frames, so starts 8 frames apart spread the three evenly. Each has faded
    // out by the time it begins again.
    for (const int frame : {1, 9, 17})
        trail.place(puff).startFrame(frame);
    return trail;
}

Art train(bool moving)
{
    ClipBuilder clip;
    if (moving)
        clip.place(smoke()).at(funnelTop);
    const auto body = [&](const Drawing& drawing, double x, int beat) {
        clip.place(moving ? kit::floating(drawing, 4, 8) : Art{drawing}).at(x, 0).startFrame(beat);
    };
    const auto axle = [&](double x, double radius) {
        // Raising a wheel by its radius rests it on y = 0, whatever its size.
        clip.place(moving ? kit::spinning(wheel(radius), int(radius / 1.5)) : Art{wheel(radius)}).at(x, -radius);
    };
    body(wagon(purple, "koala", "lion"), -556, 6);
    body(wagon(green, "panda", "cub"), -340, 3);
    body(engine(), 0, 1);
    // Wagon wheels sit 52 to either side of their wagon, as in -556 - 52 = -608, so a wagon that
    // moves needs new numbers here.
    for (const double x : {-608, -504, -392, -288, -76, -14})
        axle(x, 25);
    axle(-162, 42);
    return clip;
}

} // namespace

Art steamTrain(int frames)
{
    ClipBuilder clip;
    clip.place(train(false)).onFrame(1);
    // With 40 frames the motion fills frames 2 to 41, and frame 1 keeps the still train on which
    // the clip stops.
    clip.place(train(true)).frames(2, frames + 1);
    return clip.stop(1);
}

} // namespace zunto::content
