/*
 * Asks one site at a time through `scope`: `announceStatus` either runs the stored action or moves
 * on to the next site.
 */
#include "services/internet_checker.h"

#include "runtime/base/log.h"

#include <utility>

namespace zunto {

internetChecker::internetChecker(Stage& stage, std::vector<std::string> sites)
    : sites(std::move(sites)), scope(stage, "probe")
{
    std::erase(this->sites, "");
}

void internetChecker::doCheck(std::string eventName)
{
    doCheck([&stage = scope.stage(), eventName = std::move(eventName)] { stage.raise(eventName); },
            [] { return true; });
}

void internetChecker::doCheck(Action onOnline, std::function<bool()> stillWanted)
{
    if (sites.empty())
        return log::warn("no probe site is set");
    // Replaced together with the old monitor, so a report always meets the callbacks of its own
    // probe.
    online = std::move(onOnline);
    wanted = std::move(stillWanted);
    scope.clear();
    startCheck();
}

void internetChecker::startCheck()
{
    scope.monitor(sites[serverfornetcheck], [this](bool available) { announceStatus(available); });
}

void internetChecker::announceStatus(bool available)
{
    // The monitor is dropped at its first report, whichever way that goes.
    scope.clear();
    if (!wanted())
        return;
    if (available) {
        // `online` is emptied before the call, so an action stored by a new probe is not wiped
        // afterwards.
        std::exchange(online, {})(); // It may start the next probe.
    } else if (serverfornetcheck + 1 < sites.size()) {
        ++serverfornetcheck;
        startCheck();
    }
}

} // namespace zunto
