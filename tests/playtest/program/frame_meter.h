#pragma once

#include "platform/graphics/cached_renderer.h"
#include "platform/headless/headless_device.h"

namespace zunto {

/// Stands in for the window of a headless device: it draws whenever a window would, and times the application's logic
/// and the drawing, but not what a robot does in between. Times are this thread's processor time, in milliseconds.
class FrameMeter {
public:
    /// A frame is drawn only if the picture may have changed, so a still screen adds none.
    struct Frames {
        std::vector<double> cached;
        std::vector<double> plain; ///< Of an even sample of the same frames, with the same logic.
    };

    /// Takes over the device's hooks. What is on the stage is drawn at once, and not counted.
    explicit FrameMeter(HeadlessDevice& device);
    ~FrameMeter();

    /// The frames since the last call.
    Frames take() { return std::exchange(frames, {}); }
    /// The time from the start of what a tap does to the end of the first frame in which `arrived` holds. Throws if it
    /// never does.
    double response(const std::function<void()>& input, const std::function<bool()>& arrived);

    const Image& picture() const { return screen; }
    /// If set, it is asked once for each frame whether that is to be counted.
    std::function<bool()> counts;
    /// Is shown each frame of the plain renderer's sample.
    std::function<void(const Image& plain)> onSample;

private:
    void endTurn();
    double draw();
    double drawPlain();

    HeadlessDevice& device;
    CachedRenderer renderer;
    Image screen;
    Frames frames;
    Duration drawnAt{};
    std::uint64_t drawnRevision = 0;
    double turnStart = 0;
    double logic = 0; ///< Spent on the next frame so far.
    bool responding = false;
};

/// The value that so great a share of them do not exceed; 0 if there are none.
double percentile(std::vector<double> values, double share);

} // namespace zunto
