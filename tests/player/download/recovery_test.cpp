/*
 * Checks what a start does with the journal that an interrupted installation left in the staging
 * folder. The fixture installs an earlier item; a test then writes a journal by hand and calls
 * `expectRecovery`, which restarts, compares the storage, installs the ball and removes it again.
 * A journal that is not whole is dropped without touching a file. A whole one takes back the files
 * it lists, unless its first line, the presence path, exists already.
 */
#include "content/base/disk.h"
#include "player/download/pack_installer.h"
#include "runtime/files/packs.h"
#include "tests/player/download/downloads.h"

#include <fmt/core.h>

namespace zunto {
namespace {

using namespace testing;
using content::FileSet;
using content::zipped;

constexpr auto earlierMovie = "Toy_Purchase/SWF/bat.movie";
constexpr auto sharedSound = "Toy_Purchase/Tunes/It's & more!.mp3";

FileSet withItem(FileSet files)
{
    const FileSet item = Downloads::itemFiles();
    files.insert(item.begin(), item.end());
    return files;
}

/// With what was downloaded before. The storage holds nothing else.
struct Recovery : Test, Downloads {
    Recovery() { download("Toy_Purchase^bat", zipped(Downloads::earlierItem())); }

    std::string storage(std::string_view path) const { return device.options.storageFolder + "/" + std::string{path}; }
    void writeJournal(std::string_view text) const { content::writeFile(storage("staging/journal"), text); }

    /// Starts again, and sees that the item then downloads whole.
    void expectRecovery(const FileSet& afterStart, const std::string& what)
    {
        downloader.reset();
        restart();
        // `stored` also lists files outside the packs, so a journal left behind would show here.
        EXPECT_EQ(stored(), afterStart) << what;
        download(item, zipped(itemFiles()));
        EXPECT_THAT(raised, ElementsAre("contentDownloadedNew")) << what;
        // Afterwards the ball's own two files are removed, so that the next call finds the storage
        // as this one did. The sound shared with the earlier item has to stay.
        EXPECT_EQ(stored(), withItem(afterStart)) << what;
        (void)disk.remove(storage(std::string{packsRoot} + "/Toy_Purchase/SWF/ball.movie"));
        (void)disk.remove(storage(std::string{packsRoot} + "/Toy_Purchase/Tunes/bounce.mp3"));
    }
};

TEST_F(Recovery, AJournalThatIsNotWholeIsDroppedAndRemovesNothing)
{
    // The first path does not exist, so the installation looks unfinished; if a damaged copy were
    // believed, the shared sound would be taken back and missed.
    const std::string genuine = PackInstaller::journalOf({"Toy_Purchase/SWF/nothere.movie", sharedSound});
    std::string noise;
    for (std::uint32_t state = 7; noise.size() < 300; state = state * 1664525 + 1013904223)
        noise += static_cast<char>(state >> 24);
    // The handwritten rows lack the closing line that a genuine journal has. The changed byte
    // turns "more" into "nore" and keeps the length, so a check of length alone would not notice
    // it.
    const std::pair<const char*, std::string> journals[]{
        {"a refused line", "a\nb:c\n"},
        {"a line with a backslash", "Toy_Purchase/SWF/nothere.movie\nToy_Purchase\\Tunes\n"},
        {"a dot", fmt::format("Toy_Purchase/SWF/nothere.movie\n{}\n.\n", sharedSound)},
        {"two dots", "Toy_Purchase/SWF/nothere.movie\n..\n"},
        {"an absolute path", fmt::format("Toy_Purchase/SWF/nothere.movie\n{}\n", storage(packsRoot))},
        {"a file that the move did not bring", fmt::format("Toy_Purchase/SWF/nothere.movie\n{}\n", earlierMovie)},
        {"random bytes", noise},
        {"a whole one, cut in the middle", genuine.substr(0, genuine.size() / 2)},
        {"a whole one, cut before its last line", genuine.substr(0, genuine.find("end"))},
        {"a whole one with a byte changed", std::string{genuine}.replace(genuine.find("more"), 1, "n")},
        {"empty", ""},
    };
    for (const auto& [what, journal] : journals) {
        writeJournal(journal);
        expectRecovery(Downloads::earlierItem(), what);
    }
}

TEST_F(Recovery, AWholeJournalTakesBackOnlyTheFilesThatItsInstallationMovedIn)
{
    const auto packs = [this](std::string_view path) {
        return storage(std::string{packsRoot} + "/" + std::string{path});
    };
    // Lines that no installation writes. Those that name something are there.
    const std::vector<std::string> foreign{".",
                                           "..",
                                           "",
                                           "Toy_Purchase",
                                           "Toy_Purchase/SWF",
                                           "Toy_Purchase/SWF/.",
                                           "./Toy_Purchase/SWF/bat.movie",
                                           "Toy_Purchase//SWF/bat.movie",
                                           "Toy_Purchase/SWF/../SWF/bat.movie",
                                           packs(earlierMovie),
                                           "../stores/kept.xml",
                                           "Toy_Purchase/SWF/bat.movie:x",
                                           "Toy_Purchase\\SWF\\bat.movie",
                                           "Toy_Purchase/Toy.png"};
    // Makes the line "../stores/kept.xml" name a real file, whose loss would be seen. The picture
    // below does the same inside the pack: it is there, but of a kind that no installation brings.
    content::writeFile(storage("stores/kept.xml"), "<kept/>");
    content::writeFile(packs("Toy_Purchase/Toy.png"), "a picture");
    FileSet kept = Downloads::earlierItem();
    kept["../stores/kept.xml"] = "<kept/>";
    kept["Toy_Purchase/Toy.png"] = "a picture";

    // A kill after these moves left two files that belong to no item yet: the movie was still to come.
    const std::vector<std::string> moved{"Toy_Purchase/Music/half.mp3", "Toy_Purchase/SWF/half-menu.movie"};
    for (const auto& path : moved)
        content::writeFile(packs(path), "moved in");
    // The missing movie comes first and marks the installation as unfinished. One moved file
    // stands before the foreign lines and one after them, so a refused line must not stop the
    // reading.
    std::vector<std::string> lines{"Toy_Purchase/SWF/half.movie", moved[0]};
    lines.insert(lines.end(), foreign.begin(), foreign.end());
    lines.push_back(moved[1]);
    writeJournal(PackInstaller::journalOf(lines));
    expectRecovery(kept, "foreign lines");
    // `stored` lists files alone, so an empty folder left behind needs a check of its own.
    EXPECT_FALSE(disk.exists(storage("staging")));

    // Once the presence path has arrived, the installation was whole and nothing is taken back.
    writeJournal(PackInstaller::journalOf({earlierMovie, earlierMovie, sharedSound}));
    // Both files listed belong to the earlier item, so a take-back would show as a loss from
    // `kept`.
    expectRecovery(kept, "a finished installation");
}

} // namespace
} // namespace zunto
