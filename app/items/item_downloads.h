#pragma once

#include "runtime/scope.h"

namespace zunto {

class DownloadDataDocClass;
class stories_MainDoc;

/// Fetches the packs of the selected category's items: one that is then played, or all that are missing.
class ItemDownloads {
public:
    explicit ItemDownloads(stories_MainDoc& host);
    ~ItemDownloads();

    /// Replaces the downloader by one whose panel speaks the current language.
    void renewDownloader();

    bool isPresent(std::string_view name) const;
    /// Removes the item whose movie cannot be read, so that the next tap downloads it again.
    void discard(std::string_view name);
    /// Whether any item that can be played is missing.
    bool checkDownAllBtn() const { return !missingArchives().empty(); }

    /// Downloads the item's archive, and starts the item when it has arrived.
    void downloadFiles(const std::string& name);
    /// Downloads every missing archive, one after another.
    void downloadAllFunction();
    void cancel();

private:
    /// Sorted, and each once.
    std::vector<std::string> missingArchives() const;
    void hideunhidethumb();
    void fnDownloadAllZips();

    stories_MainDoc& host;
    Scope scope;
    std::unique_ptr<DownloadDataDocClass> _downloadContent;
    std::string tempdownloadBtnName;
    bool downAllBool = false;
    std::vector<std::string> zipArray;
    std::size_t ctrZip = 0; ///< How many of them have been asked for.
};

} // namespace zunto
