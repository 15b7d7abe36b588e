#include "content/base/disk.h"
#include "runtime/base/log.h"
#include "tests/player/download/downloads.h"
#include "tests/support/forged_zip.h"

#include <fmt/core.h>

namespace zunto {
namespace {

using namespace testing;
using content::FileSet;
using content::zipped;

std::string itemWith(const std::string& name, std::string bytes = "evil")
{
    auto files = Downloads::itemFiles();
    files[name] = std::move(bytes);
    return zipped(files);
}

TEST(Installing, SkipsEntriesThatAreNotThePacksOwnKindOfFile)
{
    const content::ScratchFolder outside;
    constexpr std::uint32_t symbolicLink = 0120777u << 16;
    std::vector<std::pair<std::string, std::string>> archives{
        {"a link", forged(itemWith("link.mp3", "/etc/passwd"), "link.mp3", ZipField::Attributes, symbolicLink)}};
    for (const std::string& name : std::vector<std::string>{
             outside / "absolute.mp3", "../up.mp3", "Toy_Purchase/../../../up.mp3", "../stores/rateit.xml",
             "..\\up.mp3", "Toy_Purchase\\a.mp3", "C:/a.mp3", "a\n.mp3", "a.mp3.sh", "a.xml/run", "picture.png"})
        archives.emplace_back(name, itemWith(name));
    for (const std::string name : {"a.mp3#.sh", "a.sh#.mp3"}) {
        auto withNul = itemWith(name);
        for (std::size_t at = 0; (at = withNul.find(name)) != std::string::npos;)
            withNul[at + name.find('#')] = '\0';
        archives.emplace_back("a NUL in " + name, withNul);
    }

    for (const auto& [what, zip] : archives) {
        Downloads downloads;
        downloads.download(Downloads::item, zip);
        EXPECT_THAT(downloads.raised, ElementsAre("contentDownloadedNew")) << what;
        EXPECT_EQ(downloads.stored(), Downloads::itemFiles()) << what;
        EXPECT_THAT(content::filesBelow(downloads.device.options.storageFolder + "/.."),
                    Not(Contains(HasSubstr("up"))));
    }
    EXPECT_THAT(content::filesBelow(outside.path()), IsEmpty());
}

/// Gives a second entry the name of the first: `other` and `name` are of one length.
std::string withOneNameTwice(std::string zip, std::string_view other, std::string_view name)
{
    for (std::size_t at = 0; (at = zip.find(other, at)) != std::string::npos;)
        zip.replace(at, other.size(), name);
    return zip;
}

TEST(Installing, ABadArchiveEndsInTheNoticeAndLeavesNothing)
{
    const std::string movie = Downloads::movie("ball");
    const auto good = itemWith("z.mp3", std::string(1 << 20, '0'));
    FileSet swarm = Downloads::itemFiles();
    while (swarm.size() <= 10'000)
        swarm[fmt::format("{}.mp3", swarm.size())] = "";
    const std::pair<const char*, std::string> archives[]{
        {"empty", ""},
        {"not an archive", "<html>Log in to use this network</html>"},
        {"cut short", good.substr(0, good.size() - 30)},
        {"a wrong CRC", forged(good, "z.mp3", ZipField::Crc, 1)},
        {"longer than declared", forged(good, "z.mp3", ZipField::Size, 10)},
        {"shorter than declared", forged(good, "z.mp3", ZipField::Size, 2 << 20)},
        {"enormous", forged(good, "z.mp3", ZipField::Size, 0xF000'0000)},
        {"too many entries", zipped(swarm)},
        {"a file where a folder must be", itemWith(std::string{Downloads::itemMovie} + "/a.mp3")},
        {"another item's", zipped({{"Toy_Purchase/SWF/bat.movie", Downloads::movie("bat")}})},
        {"a movie that is not one", itemWith(Downloads::itemMovie, "<html>Log in to use this network</html>")},
        {"an empty movie", itemWith(Downloads::itemMovie, "")},
        {"a movie cut short", itemWith(Downloads::itemMovie, movie.substr(0, movie.size() - 8))},
        {"a good movie and a bad one", itemWith("Toy_Purchase/SWF/ball-menu.movie", std::string(200, 'x'))},
        {"a file twice", withOneNameTwice(itemWith("Toy_Purchase/Tunes/bounce!mp3", "b"), "bounce!mp3", "bounce.mp3")},
        {"the movie twice",
         withOneNameTwice(itemWith("Toy_Purchase/SWF/bell.movie", Downloads::movie("other")), "bell", "ball")},
        {"the movie in two spellings", itemWith("Toy_Purchase//SWF/./ball.movie", "junk")},
    };
    for (const auto& [what, zip] : archives) {
        Downloads downloads;
        downloads.download(Downloads::item, zip);
        EXPECT_TRUE(downloads.showsNotice()) << what;
        EXPECT_THAT(downloads.raised, IsEmpty()) << what;
        EXPECT_THAT(downloads.stored(), IsEmpty()) << what;
    }
}

TEST(Installing, AnArchiveCannotPutJunkInPlaceOfAnotherItemsMovie)
{
    Downloads downloads;
    const content::FileSet bat{{"Toy_Purchase/SWF/bat.movie", Downloads::movie("bat")}};
    downloads.download("Toy_Purchase^bat", zipped(bat));
    downloads.download(Downloads::item, itemWith("Toy_Purchase/SWF/bat.movie", "junk"));
    EXPECT_TRUE(downloads.showsNotice());
    EXPECT_EQ(downloads.stored(), bat);
}

struct Sweep {
    std::string archive;
    std::string presencePath;
    FileSet files;
    FaultyDisk::Fault fault;
};

/// False once the download is over before it comes to that operation.
bool sweepOnce(Downloads& downloads, const Sweep& sweep, int operation)
{
    SCOPED_TRACE(fmt::format("{}, operation {}", sweep.archive, operation));
    const auto present = [&] { return downloads.downloader->checkingFileInDevice(sweep.presencePath); };
    // An earlier item, which shares a sound with the ball.
    const FileSet before{{"Toy_Purchase/SWF/bat.movie", Downloads::movie("bat")},
                         {"Toy_Purchase/Tunes/It's & more!.mp3", "a voice"}};
    FileSet whole = before;
    whole.insert(sweep.files.begin(), sweep.files.end());
    (void)downloads.disk.remove(downloads.device.options.storageFolder);
    downloads.download("Toy_Purchase^bat", zipped(before));

    downloads.disk.failAt(operation, sweep.fault);
    downloads.download(sweep.archive, zipped(sweep.files));
    const bool struck = downloads.disk.hasFailed();
    EXPECT_EQ(present(), !downloads.raised.empty());

    downloads.downloader.reset();
    downloads.disk.repair();
    downloads.restart();
    EXPECT_EQ(downloads.stored(), present() ? whole : before);

    downloads.download(sweep.archive, zipped(sweep.files));
    EXPECT_EQ(downloads.stored(), whole);
    return struck;
}

TEST(Installing, WhicheverFileOperationFailsOrIsTheLastTheItemIsWholeOrMissing)
{
    const FileSet story{{"Tale/DATA/storiesData.xml", "<a/>"},
                        {"Tale/MUSIC/1.mp3", "once"},
                        {"Tale/SWF/a.movie", Downloads::movie("a")}};
    Downloads downloads;
    log::setLevel(log::Level::Silent);
    for (const auto fault : {FaultyDisk::Fault::Once, FaultyDisk::Fault::Dead})
        for (const Sweep& sweep : {Sweep{Downloads::item, Downloads::itemMovie, Downloads::itemFiles(), fault},
                                   Sweep{"Tale", "Tale", story, fault}}) {
            int operation = 1;
            while (sweepOnce(downloads, sweep, operation))
                ++operation;
            EXPECT_GT(operation, 15);
        }
    log::setLevel(log::Level::Warning);
}

} // namespace
} // namespace zunto
