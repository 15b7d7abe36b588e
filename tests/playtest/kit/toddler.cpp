/*
 * Plays at random: each fidget draws one act, such as a tap, a drag or a turn of the wheel, and
 * then perhaps a pause. Points often come from the boxes of things that have listeners. What is
 * sent to the device is counted in `events`. The draws share one generator, so adding, dropping or
 * reordering one can change what follows it.
 */
#include "tests/playtest/kit/toddler.h"

#include "runtime/display/node.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zunto {
namespace {

/// The boxes of what shows on the screen and has been listened to.
void collectLively(const Clip& clip, const Rect& screen, std::vector<Rect>& boxes)
{
    for (const Clip& child : clip.children()) {
        if (!child.visible())
            continue;
        // Without listeners the box stays empty and the same test drops it, but the children are
        // still searched.
        if (const Rect box = child.node().listeners ? child.rootBounds() : Rect{}; !box.empty() && box.touches(screen))
            boxes.push_back(box.intersected(screen));
        collectLively(child, screen, boxes);
    }
}

} // namespace

void Toddler::fidget()
{
    const int whim = random.randomRange(0, 99);
    // The bounds are running totals: a whim of 60 is past 55 but below 67, so it hammers.
    if (whim < 45) {
        tapAt(somewhereLively());
    } else if (whim < 55) {
        tapAt(anywhere());
    } else if (whim < 67) {
        hammer();
    } else if (whim < 97) {
        drag();
    } else {
        ++events;
        device.stage.wheel(anywhere(), random.between(-2000, 2000));
    }
    pause();
}

void Toddler::fidgetFor(Duration time, const std::function<bool()>& enough)
{
    // `enough` is asked between acts, so an act under way is finished, and none is made if it
    // holds at the start.
    for (const Duration end = device.stage.now() + time; device.stage.now() < end && !enough();)
        fidget();
    liftFinger();
}

void Toddler::tapAt(Point point)
{
    press(point);
    device.run(random.pick(std::array{0ms, 0ms, 20ms, 80ms}));
    release(point);
}

void Toddler::liftFinger()
{
    if (device.stage.pointerDown())
        release(device.stage.pointer());
}

Point Toddler::anywhere()
{
    return {random.between(0, device.options.size.width), random.between(0, device.options.size.height)};
}

Point Toddler::somewhereLively()
{
    std::vector<Rect> boxes;
    collectLively(device.stage.root(), {0, 0, device.options.size.width, device.options.size.height}, boxes);
    if (boxes.empty())
        return anywhere();
    const Rect box = random.pick(boxes);
    return {box.x + box.width * random.between(0.2, 0.8), box.y + box.height * random.between(0.2, 0.8)};
}

Point Toddler::nearby(Point point)
{
    return point + Point{random.between(-12, 12), random.between(-12, 12)};
}

void Toddler::press(Point point)
{
    liftFinger();
    // Parents are checked too, so a name in `keepsOff` also covers what lies inside it. The press
    // is then neither sent nor counted.
    for (Clip thing = device.stage.targetAt(point); thing; thing = thing.parent()) {
        if (std::ranges::count(keepsOff, thing.name()) > 0)
            return;
    }
    ++events;
    device.press(point);
}

void Toddler::release(Point point)
{
    ++events;
    device.release(point);
}

void Toddler::slide(Point from, Point to)
{
    const int moves = random.randomRange(1, 6);
    // With 3 moves the fractions are 1/3, 2/3 and 1; without the cast, integer division would give
    // 0 until the last.
    for (int move = 1; move <= moves; ++move, ++events)
        device.move(mix(from, to, double(move) / moves));
}

void Toddler::hammer()
{
    const Point spot = somewhereLively();
    const bool roams = random.uniform() < 0.4;
    for (int taps = random.randomRange(2, 6); taps > 0; --taps)
        tapAt(roams ? somewhereLively() : nearby(spot));
}

void Toddler::drag()
{
    Point finger = somewhereLively();
    press(finger);
    for (int legs = random.randomRange(1, 3); legs > 0; --legs) {
        const Point next = random.uniform() < 0.6 ? somewhereLively() : anywhere();
        // The slide starts at the old point while `finger` already takes the new one for the next
        // leg.
        slide(std::exchange(finger, next), next);
    }

    // 0 and 1 let go at a point that may be far off the screen, 2 cancels, and 5 and up let go on
    // the spot. 3 and 4 leave the finger down, for the next `press` or the end of `fidgetFor` to
    // lift.
    const int ending = random.randomRange(0, 9);
    if (ending < 2) {
        const Point outside = finger + (anywhere() - anywhere()) * 4;
        slide(finger, outside);
        release(outside);
    } else if (ending == 2) {
        ++events;
        device.stage.cancelPointer();
    } else if (ending > 4) {
        release(finger);
    }
}

void Toddler::pause()
{
    // Up to 0.3 no time passes; above 0.96 the pause may last up to 2.5 seconds, otherwise up to
    // 0.2.
    const double mood = random.uniform();
    if (mood > 0.3)
        device.run(fromSeconds(random.between(0, mood > 0.96 ? 2.5 : 0.2)));
}

} // namespace zunto
