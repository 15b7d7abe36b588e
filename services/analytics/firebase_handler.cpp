/*
 * Appends each event as a line of JSON to a log of limited size. `logBytes` tracks the file's
 * length between calls, and `trim` sets it from the file; while it is empty, `fireEvent` writes
 * nothing.
 */
#include "services/analytics/firebase_handler.h"

#include "runtime/base/log.h"
#include "runtime/files/files.h"
#include "runtime/ports/clock.h"
#include "runtime/ports/device.h"
#include "runtime/stage.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

namespace zunto {

void FirebaseHandler::init()
{
    trim(maxLogBytes);
}

void FirebaseHandler::fireEvent(std::string_view eventName, const std::map<std::string, std::string>& firebaseParams)
{
    using Json = nlohmann::ordered_json;
    const auto now = fmt::gmtime(std::chrono::system_clock::to_time_t(stage.device().clock.calendar()));
    Json event{{"time", fmt::format("{:%FT%TZ}", now)}, {"name", eventName}};
    if (!firebaseParams.empty())
        event["params"] = firebaseParams;
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
    const auto line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    if (logBytes && *logBytes + line.size() > maxLogBytes)
        trim(maxLogBytes / 2);
    // Still too long after the trim means that the line alone needs over half the limit, or that
    // the trim failed.
    if (!logBytes || *logBytes + line.size() > maxLogBytes)
        return;
    *logBytes += line.size();
    if (const auto appended = stage.files().append(logFile(), line); !appended)
        log::trace("{} is dropped: {}", eventName, appended.error());
}

void FirebaseHandler::trim(std::size_t room)
{
    const auto& files = stage.files();
    const auto old = files.read(logFile(), maxLogBytes);
    auto kept = old.value_or("");
    kept.erase(kept.rfind('\n') + 1); // A kill may have left half a line.
    // Cuts just after a newline: with 10 bytes, room for 6 and a newline at index 5, the last 4
    // stay.
    if (kept.size() > room)
        kept.erase(0, kept.find('\n', kept.size() - room) + 1);

    const bool unchanged = old ? kept.size() == old->size() : !files.exists(logFile());
    logBytes = unchanged || files.replace(logFile(), kept) ? std::optional{kept.size()} : std::nullopt;
}

} // namespace zunto
