/*
 * Installs damaged, mislabelled and foreign archives, then makes the disk fail at one file
 * operation after another. The rule is all or nothing: after a restart the item is whole or
 * missing and the earlier item keeps its files, with one exception for a journal that could not be
 * read. In both sweeps `startOver` resets the storage, a fault is set, the install runs, the
 * downloader is made anew on a repaired disk, and `expectDownload` proves that the item can still
 * be installed. The sweeps silence the log, as failures are their normal course.
 */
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

// A name that the item already has gets new bytes instead of a second entry, which is how the bad
// movies further down are made.
std::string itemWith(const std::string& name, std::string bytes = "evil")
{
    auto files = Downloads::itemFiles();
    files[name] = std::move(bytes);
    return zipped(files);
}

// Such entries are passed over while the rest of the item installs, unlike the faults of the next
// test, which end the whole download.
TEST(Installing, SkipsEntriesThatAreNotThePacksOwnKindOfFile)
{
    const content::ScratchFolder outside;
    // Unix file modes sit in the upper 16 bits of a ZIP entry's attributes; octal 0120777 is a
    // symbolic link.
    constexpr std::uint32_t symbolicLink = 0120777u << 16;
    std::vector<std::pair<std::string, std::string>> archives{
        {"a link", forged(itemWith("link.mp3", "/etc/passwd"), "link.mp3", ZipField::Attributes, symbolicLink)}};
    for (const std::string& name : std::vector<std::string>{
             outside / "absolute.mp3", "../up.mp3", "Toy_Purchase/../../../up.mp3", "../stores/rateit.xml",
             "..\\up.mp3", "Toy_Purchase\\a.mp3", "C:/a.mp3", "a\n.mp3", "a.mp3.sh", "a.xml/run", "picture.png"})
        archives.emplace_back(name, itemWith(name));
    // Read to its full length the first name ends in .sh, read up to the NUL it ends in .mp3; the
    // second is the reverse.
    for (const std::string name : {"a.mp3#.sh", "a.sh#.mp3"}) {
        auto withNul = itemWith(name);
        // The NUL replaces `#` after zipping, so lengths and offsets stay right. A ZIP holds the
        // name in the local header and in the central directory; a patched copy no longer matches,
        // so the search from the start reaches the next and then ends.
        for (std::size_t at = 0; (at = withNul.find(name)) != std::string::npos;)
            withNul[at + name.find('#')] = '\0';
        archives.emplace_back("a NUL in " + name, withNul);
    }

    for (const auto& [what, zip] : archives) {
        Downloads downloads;
        downloads.download(Downloads::item, zip);
        EXPECT_THAT(downloads.raised, ElementsAre("contentDownloadedNew")) << what;
        EXPECT_EQ(downloads.stored(), Downloads::itemFiles()) << what;
        // Looks one folder higher than `stored` does, where a name with ".." would land.
        EXPECT_THAT(content::filesBelow(downloads.device.options.storageFolder + "/.."),
                    Not(Contains(HasSubstr("up"))));
    }
    EXPECT_THAT(content::filesBelow(outside.path()), IsEmpty());
}

/// Gives a second entry the name of the first: `other` and `name` are of one length.
std::string withOneNameTwice(std::string zip, std::string_view other, std::string_view name)
{
    // Both copies of the name in the ZIP are changed, and equal lengths keep its offsets right.
    // Each search resumes at the patched spot, where `other` no longer matches.
    for (std::size_t at = 0; (at = zip.find(other, at)) != std::string::npos;)
        zip.replace(at, other.size(), name);
    return zip;
}

TEST(Installing, ABadArchiveEndsInTheNoticeAndLeavesNothing)
{
    const std::string movie = Downloads::movie("ball");
    // The mebibyte of content contradicts the sizes forged below: 10 is too small, 2 << 20 is
    // double, and 0xF000'0000 claims 3.75 GiB.
    const auto good = itemWith("z.mp3", std::string(1 << 20, '0'));
    FileSet swarm = Downloads::itemFiles();
    // Stops at 10,001 files, one above 10,000.
    while (swarm.size() <= 10'000)
        swarm[fmt::format("{}.mp3", swarm.size())] = "";
    // The end record of a ZIP takes at least 22 bytes, so the cut of 30 removes it whole. Other
    // rows are sound as archives but wrong as the item: its movie is absent, unreadable or there
    // twice, or a file stands where a folder is needed.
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
        // The notice has not been confirmed yet, so not even the events of giving up are raised.
        EXPECT_THAT(downloads.raised, IsEmpty()) << what;
        EXPECT_THAT(downloads.stored(), IsEmpty()) << what;
    }
}

TEST(Installing, AnArchiveCannotPutJunkInPlaceOfAnotherItemsMovie)
{
    Downloads downloads;
    const content::FileSet bat{{"Toy_Purchase/SWF/bat.movie", Downloads::movie("bat")}};
    downloads.download("Toy_Purchase^bat", zipped(bat));
    // Unlike a foreign kind of file, an unreadable movie is not passed over: the whole ball is
    // refused, and the bat keeps its bytes.
    downloads.download(Downloads::item, itemWith("Toy_Purchase/SWF/bat.movie", "junk"));
    EXPECT_TRUE(downloads.showsNotice());
    EXPECT_EQ(downloads.stored(), bat);
}

// One item to install; `presencePath` is what the downloader is asked about to learn whether it is
// there.
struct Sweep {
    std::string archive;
    std::string presencePath;
    FileSet files;

    bool present(const Downloads& downloads) const { return downloads.downloader->checkingFileInDevice(presencePath); }
    /// With the earlier item alone in storage. Gives all that is there once this item has come too.
    FileSet startOver(Downloads& downloads) const
    {
        (void)downloads.disk.remove(downloads.device.options.storageFolder);
        downloads.download("Toy_Purchase^bat", zipped(Downloads::earlierItem()));
        FileSet whole = Downloads::earlierItem();
        // `insert` keeps entries that exist, which is harmless as the shared sound is equal in
        // both. With the ball this gives 2 + 3 - 1 = 4 files, with the story 5.
        whole.insert(files.begin(), files.end());
        return whole;
    }
    /// The item downloads whole after whatever went before.
    void expectDownload(Downloads& downloads, const FileSet& whole) const
    {
        downloads.download(archive, zipped(files));
        EXPECT_EQ(downloads.stored(), whole);
    }
};

/// A game's item, and a story's.
std::vector<Sweep> sweeps()
{
    const FileSet story{{"Tale/DATA/storiesData.xml", "<a/>"},
                        {"Tale/MUSIC/1.mp3", "once"},
                        {"Tale/SWF/a.movie", Downloads::movie("a")}};
    // The ball is present by its movie, the story by its folder.
    return {{Downloads::item, Downloads::itemMovie, Downloads::itemFiles()}, {"Tale", "Tale", story}};
}

/// False once the download is over before it comes to that operation.
bool sweepOnce(Downloads& downloads, const Sweep& sweep, FaultyDisk::Fault fault, int operation)
{
    SCOPED_TRACE(fmt::format("{}, operation {}", sweep.archive, operation));
    const FileSet whole = sweep.startOver(downloads);
    // Set after `startOver`, so that the earlier item's own install is not struck.
    downloads.disk.failAt(operation, fault);
    downloads.download(sweep.archive, zipped(sweep.files));
    const bool struck = downloads.disk.hasFailed();
    // Event and presence must agree even before a restart: an item that was announced is there,
    // and one that was not is missing.
    EXPECT_EQ(sweep.present(downloads), !downloads.raised.empty());

    // Goes before the repair, so that its end still meets the faulty disk, as when the application
    // dies.
    downloads.downloader.reset();
    downloads.disk.repair();
    downloads.restart();
    EXPECT_EQ(downloads.stored(), sweep.present(downloads) ? whole : Downloads::earlierItem());
    sweep.expectDownload(downloads, whole);
    return struck;
}

TEST(Installing, WhicheverFileOperationFailsOrIsTheLastTheItemIsWholeOrMissing)
{
    Downloads downloads;
    log::setLevel(log::Level::Silent);
    for (const auto fault : {FaultyDisk::Fault::Once, FaultyDisk::Fault::Dead})
        for (const Sweep& sweep : sweeps()) {
            // The number rises until a download ends without reaching it, so the count of
            // operations need not be known here.
            int operation = 1;
            while (sweepOnce(downloads, sweep, fault, operation))
                ++operation;
            // Guards against a sweep that ends early because the faults do not strike: at least 15
            // operations must have been hit.
            EXPECT_GT(operation, 15);
        }
    log::setLevel(log::Level::Warning);
}

// Tells whether each of the two faults was reached, which is what ends the loops of the sweep.
struct Struck {
    bool install = false;
    bool takeBack = false;
};

/// The install is killed at one operation, and the take-back at the next start meets a fault at another.
Struck sweepTakeBack(Downloads& downloads, const Sweep& sweep, int killedAt, FaultyDisk::Fault fault, int failsAt)
{
    SCOPED_TRACE(fmt::format("{}, killed at {}, take-back fails at {}", sweep.archive, killedAt, failsAt));
    const FileSet whole = sweep.startOver(downloads);
    Struck struck;
    downloads.disk.failAt(killedAt, FaultyDisk::Fault::Dead);
    downloads.download(sweep.archive, zipped(sweep.files));
    downloads.downloader.reset();
    // Read before the next `failAt`, after which the answer concerns the new fault.
    struck.install = downloads.disk.hasFailed();

    downloads.disk.failAt(failsAt, fault);
    // The take-back happens in this start, under the second fault. The start after the repair has
    // to complete what it left undone.
    downloads.restart();
    struck.takeBack = downloads.disk.hasFailed();
    downloads.downloader.reset();
    downloads.disk.repair();
    downloads.restart();

    // A journal that could not be read is dropped, and what its moves brought then stays until the item comes again.
    // Otherwise the item is whole or missing, as before the install.
    const bool dropped = fault == FaultyDisk::Fault::Once && struck.takeBack &&
                         downloads.disk.failedPath().ends_with("/staging/journal");
    const auto stored = downloads.stored();
    if (dropped) {
        // Together the two loops say that what remains is part of the expected files, byte for
        // byte, and that the earlier item lost nothing.
        for (const auto& [path, bytes] : stored)
            EXPECT_TRUE(whole.contains(path) && whole.at(path) == bytes) << path;
        for (const auto& [path, bytes] : Downloads::earlierItem())
            EXPECT_TRUE(stored.contains(path)) << path;
    } else {
        EXPECT_EQ(stored, sweep.present(downloads) ? whole : Downloads::earlierItem());
    }
    sweep.expectDownload(downloads, whole);
    return struck;
}

TEST(Installing, WhicheverFileOperationOfTheTakeBackFailsTheNextStartRecovers)
{
    Downloads downloads;
    log::setLevel(log::Level::Silent);
    for (const Sweep& sweep : sweeps()) {
        int killedAt = 1;
        // For one kill point and kind of fault, `failsAt` rises until the take-back runs through
        // untouched. The last round has an install that was not killed, so a start after a
        // finished one is tested too. The step still runs after it, which leaves `killedAt` two
        // past the last operation struck.
        for (bool killed = true; killed; ++killedAt)
            for (const auto fault : {FaultyDisk::Fault::Once, FaultyDisk::Fault::Dead})
                for (int failsAt = 1;; ++failsAt) {
                    const Struck struck = sweepTakeBack(downloads, sweep, killedAt, fault, failsAt);
                    killed = struck.install;
                    if (!struck.takeBack)
                        break;
                }
        EXPECT_GT(killedAt, 15);
    }
    log::setLevel(log::Level::Warning);
}

} // namespace
} // namespace zunto
