/*
 * Drives the downloader through its panel on a headless device with a scripted network. The tests
 * set the network's answers first, then start a download and run the device until the stage of
 * interest. They judge the outcome by the texts on the panel, the events raised and the files in
 * storage. Requests and events pile up in lists, so a test that loops either clears them or
 * expects the sum.
 */
#include "tests/player/download/downloads.h"

#include <fmt/core.h>

namespace zunto {
namespace {

using namespace testing;
using content::zipped;

struct Downloader : Test, Downloads {
    /// The first word of each host that was asked for the archive.
    std::vector<std::string> basesTried() const
    {
        std::vector<std::string> hosts;
        for (const auto& url : device.network.requests)
            if (url.ends_with("/Toy_Purchase%5Eball.zip"))
                hosts.push_back(url.substr(8, url.find('.') - 8));
        return hosts;
    }
};

TEST_F(Downloader, ShowsEachStageAndLeavesOnlyTheItemsFiles)
{
    device.network.answer("script", "https://primary.example/\n");
    // The reply takes a second, so that the panel can be seen part of the way through.
    device.network.reply("primary", {.body = zipped(itemFiles()), .takes = 1s});
    downloader->DownloadFiles(item, false);
    EXPECT_EQ(text("downloadingText1"), "text25 Ball");
    EXPECT_EQ(text("downloadingText2"), "text26");
    EXPECT_EQ(text("sizetext"), "2 MB");
    EXPECT_NE(device.stage.targetAt({1, 1}), device.stage.root()) << "the cover lets taps through";

    ASSERT_TRUE(device.runUntil([this] { return text("pertext") != "0%"; }));
    const Rect fill = panel()["procBar"].bounds();
    EXPECT_EQ(text("downloadingText2"), "text27");
    EXPECT_NEAR(100 * fill.width / panel()["procBg"].width(), std::stod(text("pertext")), 0.01);
    EXPECT_DOUBLE_EQ(panel()["star"].x(), fill.right());

    ASSERT_TRUE(device.runUntil([this] { return text("downloadingText2") == "text28"; }));
    tap("cancelBtn"); // Too late.
    ASSERT_TRUE(device.runUntil([this] { return !panel(); }));
    EXPECT_THAT(raised, ElementsAre("contentDownloadedNew"));
    EXPECT_EQ(stored(), itemFiles());
    EXPECT_TRUE(downloader->checkingFileInDevice(itemMovie));
    // The empty path and ".." lead to folders, and the last path belongs to an item that was not
    // downloaded; none of them counts as present.
    for (const auto* path : {"", "..", "Toy_Purchase/SWF/bat.movie"})
        EXPECT_FALSE(downloader->checkingFileInDevice(path)) << path;
}

TEST_F(Downloader, RemovesAnItemFromTheDeviceByAPathThatNamesOneThingOfAPack)
{
    download(item, zipped(itemFiles()));
    // Dots, doubled or outer slashes and backslashes are refused, even where the path would lead
    // to a real folder. Otherwise one call could take away a whole pack.
    for (const auto* path : {"", ".", "..", "./Toy_Purchase", "Toy_Purchase/.", "Toy_Purchase//SWF", "Toy_Purchase/",
                             "Toy_Purchase/SWF/..", "/Toy_Purchase", "Toy_Purchase\\SWF"})
        downloader->removeFromDevice(path);
    EXPECT_EQ(stored(), itemFiles());
    downloader->removeFromDevice(itemMovie);
    EXPECT_FALSE(downloader->checkingFileInDevice(itemMovie));
    EXPECT_THAT(stored(), SizeIs(itemFiles().size() - 1));
}

TEST_F(Downloader, NamesThePackAsThePackListDoes)
{
    // 1048575 is one byte short of 1024 * 1024, and an empty size reads the same way. An archive
    // without an entry still gets a panel, with the bare label and no size. The texts are there as
    // soon as the call returns.
    for (const auto& [archive, line, size] : {std::tuple{"small", "text25 Small", "< 1 MB"},
                                              {"unsized", "text25 Unsized", "< 1 MB"},
                                              {"unlisted", "text25", ""}}) {
        downloader->DownloadFiles(archive, false);
        EXPECT_EQ(text("downloadingText1"), line);
        EXPECT_EQ(text("sizetext"), size);
    }
}

TEST_F(Downloader, TriesTheBasesInOrderAndGivesUpAfterSix)
{
    // The script's answer picks the first base. The bucket comes second only after the known
    // primary mirror; an unknown https address is followed by the other mirror. An answer over
    // plain http, or none, makes the bucket the first base.
    const std::pair<Result<std::string>, std::vector<std::string>> cases[]{
        {"https://primary.example/", {"primary", "bucket", "other", "other", "other", "other"}},
        {"https://elsewhere.example/", {"elsewhere", "other", "other", "other", "other", "other"}},
        {"http://primary.example/", {"bucket", "other", "other", "other", "other", "other"}},
        {failure("down"), {"bucket", "other", "other", "other", "other", "other"}},
    };
    for (const auto& [answer, bases] : cases) {
        raised.clear();
        device.network.requests.clear();
        device.network.reply("script", {answer});
        downloader->DownloadFiles(item, true);
        device.run(4s);
        EXPECT_FALSE(ended()) << "no pause between the attempts";
        device.run(60s);
        EXPECT_EQ(basesTried(), bases);
        ASSERT_TRUE(showsNotice());
        EXPECT_EQ(text("downloadingText1"), "text30");
        tap("OkBtn");
        EXPECT_FALSE(panel());
        // Giving up raises both events, and not before the notice is confirmed. A cancel raises
        // the first one alone.
        EXPECT_THAT(raised, ElementsAre("againTryDownload", "AllDownloadReset"));
    }
}

TEST_F(Downloader, FetchesNothingFromAnAddressThatIsUnset)
{
    addresses = {};
    // The downloader is handed the addresses when it is made, so the emptied ones need a new
    // downloader.
    restart();
    download(item, zipped(itemFiles()));
    EXPECT_TRUE(showsNotice());
    // Not even the script is asked, and no address is watched for reachability.
    EXPECT_THAT(device.network.requests, IsEmpty());
    EXPECT_THAT(device.network.monitored, IsEmpty());
}

TEST_F(Downloader, ShowsTheNoticeWhenTheConnectionIsLostOrWasNeverThere)
{
    device.network.stall(".zip", 0.5);
    // The first pass loses the connection during the stalled transfer; the second starts without
    // one and shows the notice straight away.
    for (const bool atFirst : {true, false}) {
        device.network.setReachable("probe", atFirst);
        downloader->DownloadFiles(item, false);
        device.run(1s);
        EXPECT_EQ(showsNotice(), !atFirst);
        device.network.setReachable("probe", false);
        device.run(1s);
        EXPECT_TRUE(showsNotice());
        EXPECT_EQ(device.network.transfersUnderWay(), 0u);
    }
}

TEST_F(Downloader, CancelWorksAgainAfterAnAttemptThatFailedAtItsVeryEnd)
{
    // The whole archive has arrived here but the transfer does not finish. At 100% a cancel is
    // ignored, so the panel stays.
    device.network.stall(".zip", 1);
    downloader->DownloadFiles(item, false);
    device.run(1s);
    EXPECT_EQ(text("pertext"), "100%");
    tap("cancelBtn");
    ASSERT_TRUE(panel());

    device.network.stall(".zip", 0.5);
    // Long enough for the first attempt to be given up and the second to stall half-way, where
    // cancel works again. The minute after it shows that no third request follows.
    device.run(20s);
    tap("cancelBtn");
    device.run(60s);
    EXPECT_FALSE(panel());
    EXPECT_THAT(basesTried(), SizeIs(2));
    EXPECT_THAT(raised, ElementsAre("againTryDownload"));
}

TEST_F(Downloader, UnpacksOverSeveralFramesAndACancelThenLeavesNothing)
{
    auto files = itemFiles();
    while (files.size() < 70)
        files[fmt::format("Toy_Purchase/Music/{}.mp3", files.size())] = "sound";
    device.network.answer(".zip", zipped(files));

    for (const bool cancelled : {true, false}) {
        downloader->DownloadFiles(item, false);
        ASSERT_TRUE(device.runUntil([this] { return stored().size() > 1; }));
        // One file is there before unpacking begins, and the first step adds 32. The 70 files thus
        // take three steps, of 32, 32 and 6, and the movie is still missing after the second.
        EXPECT_EQ(stored().size(), 1u + 32);
        device.runFrames();
        EXPECT_FALSE(downloader->checkingFileInDevice(itemMovie));
        if (cancelled)
            downloader->cancelDownload();
        device.runFrames();
        EXPECT_EQ(stored(), cancelled ? content::FileSet{} : files);
    }
    // The list was not cleared between the passes: the first event comes from the cancelled one,
    // the second from the one that finished.
    EXPECT_THAT(raised, ElementsAre("againTryDownload", "contentDownloadedNew"));
}

} // namespace
} // namespace zunto
