#pragma once

#include "app/host.h"
#include "platform/headless/virtual_clock.h"
#include "platform/io/desktop/streaming_audio.h"
#include "tests/playtest/kit/listing.h"
#include "tests/playtest/kit/robot_reins.h"

#include <deque>

namespace zunto {

class StageWindow;

/// The sound device is not hurried, so voices that are long over by the clock would pile up in it.
class HurriedAudio final : public StreamingAudio {
public:
    Voice start(const Playback& playback) override;

private:
    std::deque<Voice> latest;
};

/// The application in its real window, on a clock that jumps to whatever is due next. Every frame is still drawn.
class HurriedRun final : Child::World {
public:
    HurriedRun(VirtualClock& clock, StageWindow& window, stories_MainDoc& host);

    void pass(Duration time) override { reins.pass(time); }
    /// These throw if the application does not get there.
    void waitUntil(const std::function<bool()>& condition, const std::string& goal);
    void tap(std::string_view name);
    /// Downloads the item if need be, lets its robot play for so long at most, and returns to the catalog.
    void visit(const Listing& listing, Duration limit);

    stories_MainDoc& host;
    Child child{*this, 1};

private:
    bool runUntil(const std::function<bool()>& done, Duration limit);

    Stage& stage() override { return host.stage; }
    Clip movie() const override;
    bool over() const override;
    std::vector<std::string> heard() const override { return {}; }

    VirtualClock& clock;
    StageWindow& window;
    RobotReins reins{std::bind_front(&HurriedRun::runUntil, this)};
    int launch = 0; ///< Of the item that is being visited.
};

} // namespace zunto
