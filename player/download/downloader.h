#pragma once

#include "player/download/archive_transfer.h"
#include "player/download/progress_panel.h"

namespace zunto {

class PackInstaller;

namespace events {
/// An item has arrived whole, and the panel is gone.
inline constexpr std::string_view contentDownloadedNew = "contentDownloadedNew";
/// After a cancel, and after the OK of the notice.
inline constexpr std::string_view againTryDownload = "againTryDownload";
/// At the same moments, if the last download that was started belongs to a download-all run.
inline constexpr std::string_view AllDownloadReset = "AllDownloadReset";
} // namespace events

/// Fetches one content archive at a time behind a progress panel, and unpacks it into storage.
/// Making one removes the leftovers of an earlier run; destroying one ends its download without an event.
class DownloadDataDocClass {
public:
    DownloadDataDocClass(Stage& stage, ContentAddresses addresses, ProgressPanel::Look look);
    ~DownloadDataDocClass();

    /// `archiveName` is "<pack>^<file>", or a story's name.
    void DownloadFiles(std::string archiveName, bool downloadAll);
    /// Whether that file or folder lies below the packs' root. An empty path is never present.
    bool checkingFileInDevice(std::string_view path) const;
    /// Removes that file or folder below the packs' root, so that its item counts as missing and is downloaded
    /// again. A path with an empty or "." step names nothing.
    void removeFromDevice(std::string_view path) const;
    /// Also raises its events when nothing is under way.
    void cancelDownload();

private:
    void install(const Result<std::string>& archive);
    void unpackSome();
    void fail(const std::string& reason);
    void stop();

    std::vector<PackInfo> packList;
    std::string archiveName;
    bool downloadAll = false;
    ProgressPanel panel;
    ArchiveTransfer transfer;
    std::unique_ptr<PackInstaller> installer;
    Subscription unpacking;
    Scope scope;
};

} // namespace zunto
