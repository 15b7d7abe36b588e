/*
 * Turns Qt's event loop in real time until a condition holds or a limit passes, with device frames
 * in between if wanted.
 */
#include "tests/support/live_network.h"

#include "platform/headless/headless_device.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace zunto {

EventLoop::EventLoop()
{
    qputenv("no_proxy", "127.0.0.1");
    // Qt keeps a reference to the count, so it is a member that lives as long.
    application = std::make_unique<QCoreApplication>(argumentCount, &arguments);
}

EventLoop::~EventLoop() = default;

bool EventLoop::runUntil(const std::function<bool()>& done, Duration limit) const
{
    for (const QDeadlineTimer deadline{limit}; !done(); QThread::msleep(1)) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

bool EventLoop::runUntil(HeadlessDevice& device, const std::function<bool()>& done) const
{
    return runUntil([&] {
        device.runFrames();
        return done();
    });
}

} // namespace zunto
