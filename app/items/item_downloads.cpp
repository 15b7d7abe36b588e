/*
 * Fetches archives for the selected category and tells which of its items are on the device. A
 * single download remembers the item's name, while downloading all works through a queue, one
 * archive at a time. Both report back through the same event, and downAllBool tells
 * hideunhidethumb whether to ask for the next archive or to start the item. Until renewDownloader
 * has run there is no downloader, and requests do nothing.
 */
#include "app/items/item_downloads.h"

#include "app/host.h"
#include "player/download/downloader.h"
#include "runtime/base/log.h"

#include <set>

namespace zunto {

ItemDownloads::ItemDownloads(stories_MainDoc& host) : host(host), scope(host.stage, "item downloads")
{
    scope.on(events::contentDownloadedNew, [this] { hideunhidethumb(); });
    scope.on(events::AllDownloadReset, [this] { this->host.catalog.checkButtons(); });
}

// Defined here, where the downloader's type is complete, as the unique_ptr needs for its deletion.
ItemDownloads::~ItemDownloads() = default;

void ItemDownloads::renewDownloader()
{
    const ProgressPanel::Look look{.hostMovie = host.movie,
                                   .language = std::string{host.language.code()},
                                   .texts = host.language.langValArr(),
                                   .fontLoader = host.fontLoader};
    // A plain assignment would build the new downloader while the old one still lived; the reset
    // makes sure the two never overlap.
    _downloadContent.reset();
    _downloadContent = std::make_unique<DownloadDataDocClass>(host.stage, host.settings.content, look);
}

bool ItemDownloads::isPresent(std::string_view name) const
{
    const std::string path = host.catalog.selectedCategory().checkSwitch(name);
    // A name that is neither listed nor a story gives an empty path, which counts as absent
    // instead of being looked up.
    return _downloadContent && !path.empty() && _downloadContent->checkingFileInDevice(path);
}

void ItemDownloads::discard(std::string_view name)
{
    const std::string path = host.catalog.selectedCategory().checkSwitch(name);
    if (!_downloadContent || path.empty())
        return;
    log::warn("{} is removed, to be downloaded again", path);
    _downloadContent->removeFromDevice(path);
}

std::vector<std::string> ItemDownloads::missingArchives() const
{
    const Category& category = host.catalog.selectedCategory();
    std::set<std::string> archives;
    for (const CatalogItem& item : category.items) {
        if (item.isPlayable() && !isPresent(item.name))
            archives.insert(category.setDownloadZip(item.name));
    }
    // Items whose path names no archive leave an empty entry. Kept, it would make checkDownAllBtn
    // report something to fetch when nothing can be.
    archives.erase("");
    return {archives.begin(), archives.end()};
}

void ItemDownloads::downloadFiles(const std::string& name)
{
    const std::string archive = host.catalog.selectedCategory().setDownloadZip(name);
    if (!_downloadContent || archive.empty())
        return;
    host.sounds.tap();
    // The name and the flag are set before the request, because the arrival event reads them.
    tempdownloadBtnName = name;
    downAllBool = false;
    _downloadContent->DownloadFiles(archive, false);
    host.services->gameOpened(name);
}

void ItemDownloads::downloadAllFunction()
{
    if (!_downloadContent)
        return;
    host.sounds.navigate();
    downAllBool = true;
    zipArray = missingArchives();
    ctrZip = 0;
    fnDownloadAllZips();
}

void ItemDownloads::fnDownloadAllZips()
{
    // The counter moves on before the request is made, so an arrival always asks for the following
    // archive. With three archives, the fourth call finds ctrZip at 3 and refreshes the buttons;
    // an empty queue does so at once.
    if (ctrZip < zipArray.size())
        _downloadContent->DownloadFiles(zipArray[ctrZip++], true);
    else
        host.catalog.checkButtons();
}

void ItemDownloads::hideunhidethumb()
{
    if (downAllBool)
        fnDownloadAllZips();
    else if (isPresent(tempdownloadBtnName))
        host.catalog.fnLoadSwfFrame(tempdownloadBtnName);
}

void ItemDownloads::cancel()
{
    if (_downloadContent)
        _downloadContent->cancelDownload();
}

} // namespace zunto
