/*
 * Downloads a named archive in steps that each start the next from a callback: a reachability
 * check, a request for the base address, then up to `maxAttempts` fetches with pauses between
 * them. A failure to get a base leads on to the bucket, and a failed fetch to another base.
 * `finish` is the one way to the listener's `done`; `stop` drops whatever is pending in the scope.
 */
#include "player/download/archive_transfer.h"

#include "runtime/base/log.h"
#include "runtime/base/url.h"
#include "runtime/ports/network.h"

#include <cmath>

namespace zunto {
namespace {

constexpr std::size_t maxScriptAnswer = 4096;

/// A script that is a plain file usually ends its line.
std::string withoutLineEnd(std::string answer)
{
    // For an answer of line ends alone the search finds nothing, and adding 1 to `npos` wraps to
    // 0, so all of it is erased.
    answer.erase(answer.find_last_not_of("\r\n") + 1);
    return answer;
}

int percentage(std::size_t loaded, std::size_t total)
{
    // An unknown total counts as no progress, and the cap below keeps the result within 100: 1 of
    // 3 gives 33.
    if (total == 0)
        return 0;
    return static_cast<int>(
        std::lround(100.0 * static_cast<double>(std::min(loaded, total)) / static_cast<double>(total)));
}

} // namespace

ArchiveTransfer::ArchiveTransfer(Stage& stage, ContentAddresses addresses, Listener listener)
    : addresses(std::move(addresses)), listener(std::move(listener)), scope(stage, "archive transfer")
{
}

void ArchiveTransfer::start(std::string name)
{
    stop();
    archiveName = std::move(name);
    attempts = 0;
    if (addresses.reachability.empty()) {
        log::warn("no probe site is set: taking the device to be online");
        return askScript();
    }
    // The watch goes on during the download, so a lost connection ends it without using up the
    // remaining attempts.
    scope.monitor(addresses.reachability, [this](bool reachable) {
        if (reachable)
            askScript();
        else
            finish(failure("there is no connection"));
    });
}

void ArchiveTransfer::askScript()
{
    if (!isHttpsAddress(addresses.script)) {
        log::warn("the content script is not set to an HTTPS address");
        return attempt(addresses.bucket);
    }
    scope.fetch({.url = addresses.script, .maxBytes = maxScriptAnswer}, [this](const Result<std::string>& answer) {
        const auto base = withoutLineEnd(answer.value_or(""));
        if (isHttpsAddress(base))
            return attempt(base);
        log::warn("the content script gave no base address: {}", answer ? "its answer is not one" : answer.error());
        attempt(addresses.bucket);
    });
}

void ArchiveTransfer::attempt(const std::string& base)
{
    // Counted before the address is checked, so an unset base uses up an attempt and the series
    // still ends.
    ++attempts;
    if (!isHttpsAddress(base))
        return attemptFailed(base, "a base address is not set to an HTTPS address");
    scope.fetch(
        {.url = base + percentEncoded(archiveName) + ".zip", .maxBytes = maxArchiveBytes},
        [this, base](Result<std::string> archive) {
            if (archive)
                finish(std::move(archive));
            else
                attemptFailed(base, archive.error());
        },
        [this](std::size_t loaded, std::size_t total) { listener.progress(percentage(loaded, total)); });
}

void ArchiveTransfer::attemptFailed(const std::string& base, const std::string& reason)
{
    log::warn("attempt {} at {} failed: {}", attempts, archiveName, reason);
    if (attempts == maxAttempts)
        return finish(failure("no server has delivered it"));
    listener.progress(0);
    // If the script answers the primary mirror, the six attempts go to it, the bucket, then four
    // times to the alternative. From any other base they go straight to the alternative. The test
    // for an empty base keeps it from matching an unset primary mirror.
    scope.after(pauseBetweenAttempts, [this, primary = !base.empty() && base == addresses.primaryMirror] {
        attempt(primary ? addresses.bucket : addresses.alternativeMirror);
    });
}

void ArchiveTransfer::finish(Result<std::string> archive)
{
    // Stopped before the listener hears, so that it can start another transfer from within `done`.
    stop();
    listener.done(std::move(archive));
}

} // namespace zunto
