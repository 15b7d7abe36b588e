#pragma once

#include "content/workshop/archive.h"
#include "platform/headless/headless_device.h"
#include "player/download/downloader.h"
#include "tests/support/faulty_disk.h"

#include <gmock/gmock.h>

namespace zunto {

/// A downloader with its real panel, on a device of its own. Each interface text reads "text" and its number.
struct Downloads {
    static constexpr auto item = "Toy_Purchase^ball";
    static constexpr auto itemMovie = "Toy_Purchase/SWF/ball.movie";
    /// The movie comes first, as it must not when they are moved into place.
    static content::FileSet itemFiles();
    /// An earlier item, which shares a sound with the ball.
    static content::FileSet earlierItem();
    /// A movie that can be read, and that differs from the movie of another name.
    static std::string movie(std::string_view name);
    static ContentAddresses exampleAddresses();

    explicit Downloads(ContentAddresses addresses = exampleAddresses(), Network* network = nullptr);

    /// Makes a new downloader, as the next start of the application does.
    void restart();
    /// Has the scripted network deliver these bytes, and runs until the download has ended either way.
    void download(const std::string& archiveName, std::string zip);

    Clip panel() const;
    std::string text(std::string_view field) const { return panel().field(field).text(); }
    void tap(std::string_view button) { device.tap(panel()[button].rootBounds().centre()); }
    bool showsNotice() const { return panel() && panel()["OkBtn"].visible(); }
    bool ended() const { return !panel() || showsNotice(); }
    /// Every file in storage, by its path from the packs' root; others start with "../".
    content::FileSet stored() const;

    FaultyDisk disk;
    HeadlessDevice device;
    ContentAddresses addresses;
    std::optional<loadFont> fonts;
    std::optional<DownloadDataDocClass> downloader;
    std::vector<std::string> raised;
    Scope scope{device.stage, "test"};
};

} // namespace zunto
