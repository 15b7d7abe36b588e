/*
 * Updates the feed as a chain of fetches, each started by the arrival of the one before: version
 * number, feed, then the listed files one by one. `document`, `listedFiles` and `version` carry
 * the state along, and `finish` stores the result and raises the event. A step that fails starts
 * no next one, which is how the update ends.
 */
#include "services/more_apps/feed_update.h"

#include "runtime/base/log.h"
#include "runtime/base/pieces.h"
#include "runtime/base/url.h"
#include "runtime/ports/network.h"
#include "services/more_apps/feed.h"
#include "services/more_apps/more_apps_storage.h"

namespace zunto {

using namespace more_apps;

moreAppChecknDown::moreAppChecknDown(Stage& stage, std::string storage)
    : storage(std::move(storage)), store(stage.files(), feedStore), scope(stage, "feed update")
{
    if (const auto stored = store.number("versionNumber"))
        version = *stored;
    else
        store.set("versionNumber", version);
}

void moreAppChecknDown::check()
{
    if (storage.empty())
        return log::warn("no more-apps storage is set");
    fetch(below(storage, versionPath), maxTextBytes, [this](const std::string& text) {
        const auto offered = numberIn(text);
        // With version 3 stored, an offer of 3 or less ends here and 4 goes on.
        if (!offered || *offered <= version)
            return;
        // Raised in memory only. The stored number waits for `finish`, so after a failure the next
        // start sees the same offer as new.
        version = *offered;
        fetch(below(storage, feedPath), maxTextBytes, [this](std::string xml) { takeFeed(std::move(xml)); });
    });
}

void moreAppChecknDown::takeFeed(std::string xml)
{
    if (!save(copyOf(feedPath), xml))
        return;
    auto feed = parseFeed(xml);
    if (!feed)
        return log::warn("{}", feed.error());
    // Moved only after parsing, which reads the text; the parsed feed holds its own copies.
    document = std::move(xml);
    listedFiles = std::move(feed->downloads);
    fetchListedFile(0);
}

void moreAppChecknDown::fetchListedFile(std::size_t index)
{
    // Also reached at once when the feed lists no files.
    if (index == listedFiles.size())
        return finish();
    // The file is kept under the name taken from its address, and a name that is refused stops the
    // whole update, not just this file.
    const auto file = feedFile(fileNameOf(listedFiles[index]));
    if (!file)
        return log::warn("file {} of the more-apps feed has no name that it may be kept under", index + 1);
    fetch(listedFiles[index], maxFileBytes, [this, index, file](const std::string& bytes) {
        if (save(*file, bytes))
            fetchListedFile(index + 1);
    });
}

void moreAppChecknDown::finish() const
{
    // The document and its version are set in one call, and the event is raised only if that
    // succeeds, so listeners find the new feed in the store.
    if (store.set({{"Data", document}, {"PriorityData", std::string{"[]"}}, {"versionNumber", version}}))
        scope.stage().raise(events::moreapp);
}

void moreAppChecknDown::fetch(const std::string& address, std::size_t maxBytes,
                              std::function<void(std::string)> arrived)
{
    // Only over https, so that no one on the way can change what the panel shows or where its links lead.
    if (!isHttpsAddress(address))
        return log::warn("the more-apps update ends at an address that is not https");
    // The size limit depends on the caller: `maxTextBytes` for the version and the feed,
    // `maxFileBytes` for listed files.
    scope.fetch({.url = address, .maxBytes = maxBytes}, [arrived = std::move(arrived)](Result<std::string> body) {
        if (body)
            arrived(std::move(*body));
        else
            log::trace("the more-apps update ends: {}", body.error());
    });
}

bool moreAppChecknDown::save(const Location& file, std::string_view bytes) const
{
    const auto saved = scope.stage().files().replace(file, bytes);
    if (!saved)
        log::warn("the more-apps update ends: {}", saved.error());
    return saved.has_value();
}

} // namespace zunto
