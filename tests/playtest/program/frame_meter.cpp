/*
 * Hooks into the device's turns, adds up their processor time and draws when a window would. A
 * frame's figure is the logic since the last drawing plus the drawing itself.
 */
#include "tests/playtest/program/frame_meter.h"

#include "platform/graphics/images.h"
#include "platform/graphics/plain_renderer.h"
#include "platform/window/pacing.h"

#include <cmath>
#include <ctime>

namespace zunto {
namespace {

constexpr double refreshRate = 60;
/// A prime, so that the sample does not fall in step with an animation.
constexpr std::size_t framesPerSample = 47;

double processorTime()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

} // namespace

FrameMeter::FrameMeter(HeadlessDevice& device)
    : device(device), screen(blankImage(int(device.options.size.width), int(device.options.size.height)))
{
    device.beforeTurn = [this] { turnStart = processorTime(); };
    device.afterTurn = [this] { endTurn(); };
    draw();
}

FrameMeter::~FrameMeter()
{
    // The hooks hold this meter's address, so they must not outlive it. Hooks set before the meter
    // are not brought back.
    device.beforeTurn = device.afterTurn = nullptr;
}

double FrameMeter::response(const std::function<void()>& input, const std::function<bool()>& arrived)
{
    // While this is set, endTurn only adds up logic, so the waiting turns draw nothing and the
    // single drawing at the end is the one timed.
    responding = true;
    logic = 0;
    device.turn([&] { device.stage.turn(input); });
    if (!device.runUntil(arrived, 5s))
        throw std::runtime_error{"the application does not respond"};
    responding = false;
    return std::exchange(logic, 0) + draw();
}

void FrameMeter::endTurn()
{
    logic += processorTime() - turnStart;
    if (responding)
        return;
    const bool changed = device.stage.revision() != drawnRevision;
    if (nextFrameDue(drawnAt, changed, renderer.unsettled(), refreshRate) <= device.stage.now()) {
        const double drawing = draw();
        if (!counts || counts()) {
            frames.cached.push_back(logic + drawing);
            // Samples the 1st, 48th, 95th counted frame and so on.
            if (frames.cached.size() % framesPerSample == 1)
                frames.plain.push_back(logic + drawPlain());
        }
        // Logic of a changed picture that is not yet due is kept: turns of 2 and 3 ms before a
        // drawing of 4 make a frame of 9.
        logic = 0;
    } else if (!changed) {
        logic = 0;
    }
}

double FrameMeter::draw()
{
    drawnAt = device.stage.now();
    drawnRevision = device.stage.revision();
    const double start = processorTime();
    renderer.render(screen, device.stage.root().node());
    return processorTime() - start;
}

double FrameMeter::drawPlain()
{
    Image plain = blankImage(screen.width, screen.height, stageColour);
    const double start = processorTime();
    drawTree(plain, device.stage.root().node());
    const double spent = processorTime() - start;
    if (onSample)
        onSample(plain);
    return spent;
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    // Of ten values, 0.5 gives the fifth smallest and 0.99 the largest. The share must be above 0,
    // or the place would lie before the first value.
    const auto place = values.begin() + std::lround(std::ceil(share * double(values.size()))) - 1;
    std::ranges::nth_element(values, place);
    return *place;
}

} // namespace zunto
