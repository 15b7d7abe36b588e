/*
 * Downloads over real connections from a local web server instead of scripted answers. A test
 * first puts the archive into the folders that are to have it, then calls `start`, which sets the
 * script's answer and begins the download, and `finish`, which runs the event loop to the end and
 * lists the folders asked. Where the archive was put decides which base succeeds.
 */
#include "tests/player/download/downloads.h"
#include "tests/support/live_network.h"
#include "tests/support/web_server.h"

namespace zunto {
namespace {

using namespace testing;

/// One server holds the script, the bucket and the alternative mirror; the tests bring other mirrors.
class DownloadFromNginx : public Test {
protected:
    DownloadFromNginx()
    {
        auto& noise = files["Toy_Purchase/Music/song.mp3"];
        // The bytes are the same on every run and compress badly, which keeps the archive large
        // enough to be interrupted part of the way.
        for (std::uint32_t state = 1; noise.size() < 300'000; state = state * 1664525 + 1013904223)
            noise += static_cast<char>(state >> 24);
    }

    void serve(const WebServer& host, const std::string& folder) const
    {
        host.put(folder + Downloads::item + ".zip", content::zipped(files));
    }

    void start(const std::string& primaryMirror, const std::string& certificates)
    {
        // The script answers with the same address that is configured as the primary mirror, so
        // the bucket is next in line if that one fails.
        server.put("download.php", primaryMirror);
        network.emplace(certificates);
        downloads.emplace(ContentAddresses{server.url("probe"), server.url("download.php"), server.url("bucket/"),
                                           primaryMirror, server.url("other/")},
                          &*network);
        downloads->downloader->DownloadFiles(Downloads::item, false);
    }

    /// The folders of the server that were asked for the archive.
    std::vector<std::string> finish()
    {
        EXPECT_TRUE(loop.runUntil(downloads->device, [this] { return downloads->ended(); }));
        std::vector<std::string> folders;
        // "primary/Toy_Purchase^ball.zip" gives "primary"; requests for the script or the probe
        // are passed over. Requests to a test's own second server do not appear here.
        for (const auto& path : server.answered())
            if (path.ends_with("/Toy_Purchase^ball.zip"))
                folders.push_back(path.substr(0, path.find('/')));
        return folders;
    }

    content::FileSet files = Downloads::itemFiles();
    EventLoop loop;
    WebServer server;
    std::optional<LiveNetwork> network;
    // Declared after the network, to which it holds a pointer, so that it is destroyed first.
    std::optional<Downloads> downloads;
};

TEST_F(DownloadFromNginx, TakesTheArchiveFromWhereTheScriptSays)
{
    serve(server, "primary/");
    start(server.url("primary/"), server.certificate());
    EXPECT_THAT(finish(), ElementsAre("primary"));
    EXPECT_THAT(downloads->raised, ElementsAre("contentDownloadedNew"));
    // A plain truth check keeps a failure from printing 300,000 bytes of noise.
    EXPECT_TRUE(downloads->stored() == files);
}

TEST_F(DownloadFromNginx, FallsBackOnTheBucketAndThenOnTheOtherMirror)
{
    serve(server, "other/");
    start(server.url("primary/"), server.certificate());
    EXPECT_THAT(finish(), ElementsAre("primary", "bucket", "other"));
    EXPECT_TRUE(downloads->stored() == files);
}

TEST_F(DownloadFromNginx, StartsOverElsewhereWhenTheConnectionIsCut)
{
    WebServer mirror;
    serve(mirror, "slow/");
    serve(server, "bucket/");
    const content::ScratchFolder both;
    // Each server has its own certificate and the network takes one file; a PEM file may hold
    // several.
    content::writeFile(both / "pem", content::readFile(server.certificate()) + content::readFile(mirror.certificate()));
    start(mirror.url("slow/"), both / "pem");
    // The kill must come once bytes have arrived, or the test would show a refused connection and
    // not a cut one.
    ASSERT_TRUE(loop.runUntil(downloads->device, [this] { return downloads->text("pertext") != "0%"; }));
    mirror.kill();
    EXPECT_THAT(finish(), ElementsAre("bucket"));
    // Equality shows that the part received from the dead mirror was not mixed into the new
    // attempt.
    EXPECT_TRUE(downloads->stored() == files);
}

TEST_F(DownloadFromNginx, TakesNothingFromAServerWhoseCertificateIsNotTrusted)
{
    const WebServer stranger;
    serve(stranger, "");
    start(stranger.url(), server.certificate());
    finish();
    // The known server is asked as well but has no archive, so the attempts run out.
    EXPECT_TRUE(downloads->showsNotice());
    EXPECT_THAT(downloads->stored(), IsEmpty());
    // The connection fails on the certificate, before a request is sent.
    EXPECT_THAT(stranger.answered(), IsEmpty());
}

} // namespace
} // namespace zunto
