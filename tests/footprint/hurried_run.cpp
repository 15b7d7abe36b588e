/*
 * Runs the application as fast as it can draw: each step moves the clock to the stage's next wake,
 * then lets the window and Qt's queue do their work. Waiting, visiting and the robots' reins all
 * come down to runUntil, whose limits are in the clock's time and not in real time.
 */
#include "tests/footprint/hurried_run.h"

#include "platform/window/stage_window.h"
#include "tests/playtest/robots/all_robots.h"

#include <QCoreApplication>

namespace zunto {

Audio::Voice HurriedAudio::start(const Playback& playback)
{
    constexpr std::size_t mostAtOnce = 6;
    // A seventh voice stops the oldest of the six. Loops are not entered in the list, so they
    // neither count nor get stopped here.
    if (latest.size() == mostAtOnce) {
        stop(latest.front());
        latest.pop_front();
    }
    const Voice voice = StreamingAudio::start(playback);
    return playback.loop ? voice : latest.emplace_back(voice);
}

HurriedRun::HurriedRun(VirtualClock& clock, StageWindow& window, stories_MainDoc& host)
    : host(host), clock(clock), window(window)
{
    while (!window.isExposed())
        QCoreApplication::processEvents();
}

bool HurriedRun::runUntil(const std::function<bool()>& done, Duration limit)
{
    for (const Duration end = clock.now() + limit; !done();) {
        if (clock.now() >= end)
            return false;
        // Goes forward by at least a microsecond, since a wake that is already due would otherwise
        // hold the clock still and the limit would never come.
        clock.moveTo(std::clamp(stage().nextWake(), clock.now() + 1us, end));
        window.wake();
        QCoreApplication::processEvents();
        // Processing events alone leaves objects given to deleteLater waiting, and they would pile
        // up in the memory being measured.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void HurriedRun::waitUntil(const std::function<bool()>& condition, const std::string& goal)
{
    if (!runUntil(condition, 60s))
        throw std::runtime_error{goal + " does not come"};
}

void HurriedRun::tap(std::string_view name)
{
    if (!child.tapAny(child.seen(stage().root(), name)))
        throw std::runtime_error{std::string{name} + " is not within reach"};
}

void HurriedRun::visit(const Listing& listing, Duration limit)
{
    stage().turn([&] { host.openItem(listing.grade, listing.category, listing.item.name); });
    waitUntil([this] { return bool{movie()}; }, listing.item.name);
    launch = host.launcher.running()->launch;
    // Counted from the item's arrival, so a slow download takes nothing from its playing time.
    const Duration end = clock.now() + limit;
    const auto done = [&] { return over() || clock.now() >= end; };
    if (const Robot* robot = allRobots().find(listing.driver))
        reins.play(*robot, child, done);
    // Covers an item without a robot and a robot that ends early; even under a limit of ten
    // minutes, this adds ten seconds at most.
    runUntil(done, 10s);
    child.release();
    launch = 0;
    stage().turn([this] { host.gotoScene(Scene::LoadButtons); });
    pass(50ms);
}

Clip HurriedRun::movie() const
{
    return host.launcher.running() ? host.launcher.running()->movie : Clip{};
}

bool HurriedRun::over() const
{
    // A different launch number means that another item has taken this one's place. Zero stands
    // for no visit, when nothing can be over.
    return launch != 0 && (!host.launcher.running() || host.launcher.running()->launch != launch);
}

} // namespace zunto
