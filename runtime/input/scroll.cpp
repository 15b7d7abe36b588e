/*
 * Moves content behind a clipped window, by finger, by jump or by a glide that slows down. A drag
 * runs from grab through follow to letGo, which measures the finger's speed from recent samples;
 * due then advances the glide and books its next step. All movement goes through place, which
 * keeps the offset within the content. Scroller is a handle that may be empty.
 */
#include "runtime/input/scroll.h"

#include "runtime/display/node.h"

#include <algorithm>
#include <cmath>

namespace zunto {
namespace {

constexpr Duration glideStep = 16ms;
/// The finger's speed is measured over this much of its last movement.
constexpr Duration flickWindow = 100ms;
/// In this many seconds a glide loses about two thirds of its speed.
constexpr double friction = 0.325;
/// Speeds, in lengths of the window a second.
constexpr double restingSpeed = 0.03;
constexpr double racingSpeed = 0.25;
constexpr double topSpeed = 8;

} // namespace

Scroll::Scroll(Loop& loop, Clip content, Clip container, Size window, Axis axis)
    : Timed("scroller"), container(std::move(container)), axis(axis), loop(loop), content(std::move(content)),
      window(window)
{
}

void Scroll::attach()
{
    Node& node = container.node();
    // The container's own clip is kept so that ended can put it back.
    formerClip =
        std::exchange(node.clip, std::make_shared<const Path>(Path::rectangle({0, 0, window.width, window.height})));
    node.scrollWindow = true;
    node.touch();
}

void Scroll::ended()
{
    held = false;
    speed = 0;
    Node& node = container.node();
    node.clip = formerClip;
    node.scrollWindow = false;
    node.touch();
}

bool Scroll::place(double target)
{
    const Rect box = content.bounds();
    // Adding the offset undoes the present scroll. Content 500 long at offset 120 ends at 380,
    // which gives 500 again; with a window of 200 the offset may go up to 300, and a target of 350
    // returns false.
    const double extent = box.empty() ? 0 : along({box.right(), box.bottom()}) + offset();
    const double clamped = std::clamp(target, 0.0, std::max(0.0, extent - along({window.width, window.height})));
    if (axis == Axis::Horizontal)
        content.setX(-clamped);
    else
        content.setY(-clamped);
    return clamped == target;
}

void Scroll::jumpTo(double target)
{
    speed = 0;
    place(target);
}

bool Scroll::racing() const
{
    return std::abs(speed) > racingSpeed * along({window.width, window.height});
}

void Scroll::grab(Point onRoot)
{
    held = true;
    speed = 0;
    // Finger plus offset stays constant during a drag: grabbed at 150 with offset 40, the anchor
    // is 190, and a finger at 130 gives offset 60.
    anchor = along(container.fromRoot(onRoot)) + offset();
    samples = {{loop.now(), offset()}};
}

void Scroll::follow(Point onRoot)
{
    const double finger = along(container.fromRoot(onRoot));
    // At an end the finger slips, so that turning back moves the content at once.
    if (!place(anchor - finger))
        anchor = finger + offset();
    samples.push_back({loop.now(), offset()});
    while (samples.size() > 2 && loop.now() - samples.front().time > flickWindow)
        samples.pop_front();
}

void Scroll::letGo()
{
    held = false;
    const Duration span = loop.now() - samples.front().time;
    // Rules out a division by zero, and a glide after the finger has rested before letting go.
    if (span <= 0ms || loop.now() - samples.back().time > flickWindow)
        return;
    const double limit = topSpeed * along({window.width, window.height});
    // A change of 60 in 50 ms is 1200 a second, which a window 100 long cuts to 800.
    speed = std::clamp((offset() - samples.front().offset) / toSeconds(span), -limit, limit);
    glidedAt = loop.now();
    scheduleGlide();
}

void Scroll::scheduleGlide()
{
    if (std::abs(speed) <= restingSpeed * along({window.width, window.height}))
        speed = 0;
    else if (!std::exchange(glideScheduled, true))
        loop.schedule(sharedAs<Scroll>(), loop.now() + glideStep);
}

void Scroll::due()
{
    glideScheduled = false;
    if (speed == 0)
        return;
    const double kept = std::exp(-toSeconds(loop.now() - glidedAt) / friction);
    glidedAt = loop.now();
    // The distance is the exact sum of the decaying speed, so late wake-ups do not change the
    // path. At speed 1000, a step of 16 ms keeps about 0.952, moves the content by about 15.6 and
    // leaves a speed of 952. Reaching an end stops the glide.
    speed = place(offset() + speed * friction * (1 - kept)) ? speed * kept : 0;
    scheduleGlide();
}

Point Scroller::position() const
{
    if (!scroll)
        return {};
    return scroll->axis == Axis::Horizontal ? Point{scroll->offset(), 0} : Point{0, scroll->offset()};
}

void Scroller::scrollTo(Point position) const
{
    if (scroll && scroll->active())
        scroll->jumpTo(scroll->along(position));
}

bool Scroller::moving() const
{
    return scroll && scroll->moving();
}

void Scroller::release() const
{
    if (scroll)
        scroll->end();
}

} // namespace zunto
