/*
 * Takes a pack from its name to the device's storage, with a panel that shows how it goes. The
 * transfer delivers the archive, an installer unpacks it over several frames, and an event
 * announces the result. One download runs at a time: a new one, a cancel, a failure and a success
 * all pass through `stop`. Events are raised last, because a listener may replace this object.
 */
#include "player/download/downloader.h"

#include "player/download/pack_installer.h"
#include "runtime/base/log.h"
#include "runtime/files/packs.h"
#include "runtime/ports/device.h"

#include <algorithm>

namespace zunto {
namespace {

/// So that the panel keeps drawing while a large pack is written.
constexpr std::size_t entriesPerFrame = 32;

} // namespace

DownloadDataDocClass::DownloadDataDocClass(Stage& stage, ContentAddresses addresses, ProgressPanel::Look look)
    : panel(stage, std::move(look), [this] { cancelDownload(); }),
      transfer(stage, std::move(addresses),
               {.progress = [this](int percentage) { panel.showProgress(percentage); },
                .done = [this](const Result<std::string>& archive) { install(archive); }}),
      scope(stage, "downloader")
{
    PackInstaller::removeLeftovers(stage.files());
    scope.loadText(inApp("filemanager.xml"), [this](const Result<std::string>& xml) {
        // Until the list is loaded, or if it cannot be, downloads still work; the panel is then
        // opened without a pack's details.
        if (xml)
            packList = parsePackList(*xml);
        else
            log::trace("{}", xml.error());
    });
}

DownloadDataDocClass::~DownloadDataDocClass() = default;

void DownloadDataDocClass::DownloadFiles(std::string name, bool partOfAll)
{
    stop();
    archiveName = std::move(name);
    downloadAll = partOfAll;
    const auto pack = std::ranges::find(packList, archiveName, &PackInfo::fileName);
    // The panel gets a pointer into `packList`, or null for a name that is not listed. It is
    // opened before the transfer starts, since progress is sent to it.
    panel.open(pack == packList.end() ? nullptr : &*pack);
    log::trace("{} is being downloaded", archiveName);
    transfer.start(archiveName);
}

bool DownloadDataDocClass::checkingFileInDevice(std::string_view path) const
{
    return isConfinedPath(path) && scope.stage().files().exists(inPacks(path));
}

void DownloadDataDocClass::removeFromDevice(std::string_view path) const
{
    // With a slash at both ends, two searches catch every odd form: an empty path gives "//", "a/"
    // gives "/a//" and "." gives "/./". Otherwise such a path could stand for a whole folder of
    // packs.
    const auto steps = "/" + std::string{path} + "/";
    if (!isConfinedPath(path) || steps.contains("//") || steps.contains("/./"))
        return log::warn("{} is not removed: it names no one file or folder of a pack", path);
    if (const auto removed = scope.stage().files().remove(inPacks(path)); !removed)
        log::warn("{}", removed.error());
}

void DownloadDataDocClass::cancelDownload()
{
    stop();
    panel.close();
    // A listener may replace the downloader.
    auto& stage = scope.stage();
    // Copied before the first event, as no member may be read once a listener has run.
    const bool wasAll = downloadAll;
    stage.raise(events::againTryDownload);
    if (wasAll)
        stage.raise(events::AllDownloadReset);
}

void DownloadDataDocClass::install(const Result<std::string>& archive)
{
    if (!archive)
        return fail(archive.error());
    installer = std::make_unique<PackInstaller>(scope.stage().files(), scope.stage().device().archives, archiveName);
    if (const auto begun = installer->begin(*archive); !begun)
        return fail(begun.error());
    panel.showUnpacking();
    // The installer has to outlive this call, as each frame takes the next entries from it.
    unpacking = scope.eachFrame([this] { unpackSome(); });
}

void DownloadDataDocClass::unpackSome()
{
    const auto finished = installer->proceed(entriesPerFrame);
    if (!finished)
        return fail(finished.error());
    if (*finished) {
        log::trace("{} is in storage", archiveName);
        // `finished` is a local result, so it does not depend on the installer that is destroyed
        // here.
        stop();
        panel.close();
        scope.stage().raise(events::contentDownloadedNew);
    }
}

// Unlike a cancel, this raises no event and leaves the panel open with its notice.
void DownloadDataDocClass::fail(const std::string& reason)
{
    log::warn("{} was not downloaded: {}", archiveName, reason);
    stop();
    panel.showNotice();
}

// Also called when nothing is running. The frame callback is cancelled before the installer that
// it uses is destroyed.
void DownloadDataDocClass::stop()
{
    transfer.stop();
    unpacking.cancel();
    installer.reset();
}

} // namespace zunto
