#pragma once

#include "platform/headless/headless_device.h"

namespace zunto {

/// Touches the screen without a plan: taps faster than anything can answer, drags things anywhere, lets go outside
/// the window or not at all. Like a real one, it is drawn to whatever answers a touch.
class Toddler {
public:
    Toddler(HeadlessDevice& device, std::uint64_t seed) : random(seed), device(device) {}

    /// One gesture and the pause after it. It may leave the finger down.
    void fidget();
    /// For so long, or until `enough` holds after a gesture. It ends with the finger up.
    void fidgetFor(Duration time, const std::function<bool()>& enough);
    void tapAt(Point point);
    void liftFinger();

    /// Objects of these names are not pressed, though the finger may be lifted over them.
    std::vector<std::string> keepsOff;
    /// Presses, moves, releases and turns of the wheel so far.
    std::uint64_t events = 0;
    Random random;

private:
    Point anywhere();
    Point somewhereLively();
    Point nearby(Point point);
    void press(Point point);
    void release(Point point);
    void slide(Point from, Point to);
    void hammer();
    void drag();
    void pause();

    HeadlessDevice& device;
};

} // namespace zunto
