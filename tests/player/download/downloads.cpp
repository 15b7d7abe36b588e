/*
 * Sets up the device, the files and the downloader that the download tests share. The constructor
 * prepares what outlasts a restart, namely the application's files, the fonts and the event
 * handlers, and then calls `restart`, which makes the downloader and its panel. `download` runs
 * one attempt to its end, and `panel` and `stored` look at the stage and the disk afresh on each
 * call.
 */
#include "tests/player/download/downloads.h"

#include "content/base/disk.h"
#include "content/lettering/lettering.h"
#include "content/shell/host_parts.h"
#include "runtime/files/packs.h"
#include "runtime/movie/movie_file.h"

#include <fmt/core.h>

namespace zunto {
namespace {

using namespace content;

// The ball is listed twice and the first entry counts. The space after its size does no harm: the
// panel still shows 2 MB.
constexpr auto packList = R"(<filemanager>
    <fileman fileName="Toy_Purchase^ball" downloadName="Ball" size="2138112 "/>
    <fileman fileName="Toy_Purchase^ball" downloadName="Second" size="1"/>
    <fileman fileName="small" downloadName="Small" size="1048575"/>
    <fileman fileName="unsized" downloadName="Unsized" size=""/>
</filemanager>)";

MoviePtr hostMovie()
{
    static const MoviePtr movie = [] {
        MovieBuilder host;
        host.exportSymbol("cover", holding(shell::dimmer()));
        host.exportSymbol("MainProcBar", shell::downloadPanel());
        return std::make_shared<const Movie>(host.movie());
    }();
    return movie;
}

} // namespace

std::string Downloads::movie(std::string_view name)
{
    MovieBuilder movie;
    movie.label(1, std::string{name});
    return writeMovie(movie.movie());
}

FileSet Downloads::itemFiles()
{
    return {{itemMovie, movie("ball")},
            {"Toy_Purchase/Tunes/bounce.mp3", std::string(5000, 'b')},
            {"Toy_Purchase/Tunes/It's & more!.mp3", "a voice"}};
}

// The shared sound has the same bytes as in the ball's files, so taking back a failed ball must
// leave it in place.
FileSet Downloads::earlierItem()
{
    return {{"Toy_Purchase/SWF/bat.movie", movie("bat")}, {"Toy_Purchase/Tunes/It's & more!.mp3", "a voice"}};
}

ContentAddresses Downloads::exampleAddresses()
{
    return {.reachability = "https://probe.example/",
            .script = "https://script.example/download.php",
            .bucket = "https://bucket.example/",
            .primaryMirror = "https://primary.example/",
            .alternativeMirror = "https://other.example/"};
}

Downloads::Downloads(ContentAddresses given, Network* network)
    : device({.fileSystem = &disk, .network = network}), addresses(std::move(given))
{
    MovieBuilder fontsMovie;
    fontsMovie.embed(fontOf(Face::Interface));
    writeFile(device.options.applicationFolder + "/loadFonts.movie", writeMovie(fontsMovie.movie()));
    writeFile(device.options.applicationFolder + "/filemanager.xml", packList);
    // Must precede `restart`, which hands `*fonts` to the panel.
    fonts.emplace(device.stage);
    device.network.setReachable("probe", true);
    // The handler copies `event`, since the loop variable is gone by the time it runs.
    for (const auto event : {events::contentDownloadedNew, events::againTryDownload, events::AllDownloadReset})
        scope.on(event, [this, event] { raised.emplace_back(event); });
    restart();
}

void Downloads::restart()
{
    std::vector<std::string> texts;
    // Text n stands at index n, up to the 30 that the notice shows.
    for (int number = 0; number <= 30; ++number)
        texts.push_back(fmt::format("text{}", number));
    // `emplace` destroys the previous downloader before it makes the next, so two of them do not
    // work on one storage.
    downloader.emplace(device.stage, addresses,
                       ProgressPanel::Look{device.stage.instantiate(hostMovie()), "en", 1, texts, *fonts});
    device.runFrames();
}

void Downloads::download(const std::string& archiveName, std::string zip)
{
    // From here `raised` holds the events of this download alone.
    raised.clear();
    device.network.answer(".zip", std::move(zip));
    downloader->DownloadFiles(archiveName, false);
    EXPECT_TRUE(device.runUntil([this] { return ended(); }));
}

Clip Downloads::panel() const
{
    // The panel is taken to be the last child of the root, so nothing may be added after it. With
    // no children the empty clip tests as false.
    const auto shown = device.stage.root().children();
    return shown.empty() ? Clip{} : shown.back();
}

FileSet Downloads::stored() const
{
    FileSet files;
    const auto& storage = device.options.storageFolder;
    // The extra 1 drops the slash after the root. A leftover such as staging/journal appears as
    // "../staging/journal" and so spoils a comparison with the expected files.
    for (const auto& path : filesBelow(storage))
        files[path.starts_with(packsRoot) ? path.substr(packsRoot.size() + 1) : "../" + path] =
            readFile(storage + "/" + path);
    return files;
}

} // namespace zunto
