/*
 * Runs the real network client against a web server started for the test, and against the reserved
 * host that is answered from a local folder. The fixture's get() turns the loop until the answer
 * arrives, so most tests read as plain calls. Those about cancelling and monitoring hold the job
 * themselves, because a job is heard only while it exists.
 */
#include "tests/support/live_network.h"
#include "tests/support/web_server.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;

class NetworkTest : public Test {
protected:
    Result<std::string> get(const Request& request, Network::Progress progress = {})
    {
        std::optional<Result<std::string>> answer;
        // The job has to be kept until the loop is done, as destroying it would silence the
        // callback.
        const auto job = network.get(request, std::move(progress), [&](auto body) { answer = std::move(body); });
        // Callbacks may come only from the loop, so that a caller can store the job before it
        // hears from it.
        EXPECT_FALSE(answer) << "answered before the call had returned";
        EXPECT_TRUE(loop.runUntil([&] { return answer.has_value(); }));
        return answer.value();
    }

    EventLoop loop;
    // These are nginx rules. Status 444 closes the connection without an answer, and server-side
    // includes make nginx send the file without announcing its length.
    WebServer server{R"(location = /moved { return 302 /file; }
                        location = /downgraded { return 302 $plain/file; }
                        location = /local { return 302 file:///etc/passwd; }
                        location = /round { return 302 /round; }
                        location = /dropped { return 444; }
                        location = /unsized { ssi on; ssi_types *; alias www/file; })"};
    content::ScratchFolder bundled;
    // Comes after the server and the folder, as it needs the certificate of one and the path of
    // the other.
    LiveNetwork network{server.certificate(), bundled / "server"};
};

TEST_F(NetworkTest, GivesOnlyWholeAnswersFromTheWebThatAreWithinBounds)
{
    const std::string body(100'000, 'x');
    server.put("file", body);
    // A second server with a certificate that the client was not given. It must be refused before
    // a request is sent, so its list of answers stays empty.
    const WebServer stranger;
    stranger.put("file", body);

    for (const auto& url : {server.url("file"), server.plainUrl("file"), server.url("moved"), server.url("unsized")})
        EXPECT_TRUE(get({.url = url, .maxBytes = body.size()}) == body) << url;
    // A body of exactly maxBytes passes and one byte more fails, whether the length is announced
    // or only found out on the way.
    for (const auto& url : {server.url("file"), server.url("unsized")})
        EXPECT_FALSE(get({.url = url, .maxBytes = body.size() - 1})) << url;
    // In turn: no such file, a redirect from HTTPS to plain HTTP, one to a local file, one that
    // leads back to itself, and a closed connection.
    for (const auto* path : {"absent", "downgraded", "local", "round", "dropped"})
        EXPECT_FALSE(get({.url = server.url(path)})) << path;
    for (const auto& url :
         {stranger.url("file"), "file://" + server.certificate(), std::string{"data:,x"}, std::string{}})
        EXPECT_FALSE(get({.url = url})) << url;
    EXPECT_THAT(stranger.answered(), IsEmpty());
}

TEST_F(NetworkTest, GivesUpOnSilenceButNotOnSlowness)
{
    server.put("slow/file", std::string(100'000, 'x'));
    std::vector<std::size_t> progress;
    const auto note = [&](std::size_t loaded, std::size_t total) {
        progress.push_back(loaded);
        EXPECT_EQ(total, 100'000u);
    };
    EXPECT_FALSE(get({.url = server.url("slow/file"), .timeout = 200ms}));
    EXPECT_TRUE(get({.url = server.url("slow/file"), .timeout = 3500ms}, note));
    // More than two reports show that the body came in pieces, and one of them must name the full
    // size.
    EXPECT_THAT(progress, AllOf(SizeIs(Gt(2u)), Contains(100'000u)));
}

TEST_F(NetworkTest, AJobThatIsDestroyedInItsOwnCallbackIsHeardNoMore)
{
    server.put("file", std::string(900'000, 'x'));
    content::writeFile(bundled / "server/file", "x");
    for (const auto& url : {server.url("file"), std::string{"https://content.zunto.invalid/file"}}) {
        std::unique_ptr<Network::Job> job;
        int calls = 0;
        // Serves as both the progress and the final callback, so whichever comes first destroys
        // the job, and a second call of either kind would be counted.
        const auto end = [&](auto...) {
            job.reset();
            ++calls;
        };
        job = network.get({.url = url}, end, end);
        ASSERT_TRUE(loop.runUntil([&] { return !job; }));
        // The condition is never met, so the loop turns for the full 100 ms and gives late
        // callbacks time to show up.
        loop.runUntil([] { return false; }, 100ms);
        EXPECT_EQ(calls, 1) << url;
    }
}

TEST_F(NetworkTest, AMonitorReportsAtFirstAndOnEachChange)
{
    std::vector<bool> reports;
    const auto job = network.monitor(server.url("absent"), [&](bool reachable) { reports.push_back(reachable); });
    // Nothing was put at this address, yet an error answer still proves the server reachable. By
    // the third answer there must have been just one report.
    ASSERT_TRUE(loop.runUntil([&] { return server.answered().size() > 2; }));
    server.kill();
    ASSERT_TRUE(loop.runUntil([&] { return reports.size() > 1; }));
    EXPECT_THAT(reports, ElementsAre(true, false));
}

TEST_F(NetworkTest, TheReservedHostIsAnsweredFromItsFolderAndFromNowhereElse)
{
    content::writeFile(bundled / "server/a b^c.zip", "pack");
    content::writeFile(bundled / "server/index.html", "index");
    content::writeFile(bundled / "secret", "secret");
    const std::string host = "https://content.zunto.invalid";

    // The escapes become a space and a caret, and the query is ignored.
    EXPECT_EQ(get({.url = host + "/a%20b%5Ec.zip?v=1"}), "pack");
    EXPECT_EQ(get({.url = host}), "index");
    EXPECT_FALSE(get({.url = host + "/index.html", .maxBytes = 4}));
    // Ways out of the folder, plain and escaped, then a zero byte, a cut escape, an invalid one,
    // and the folder itself.
    for (const auto* path : {"/../secret", "/%2e%2e%2fsecret", "/index.html%00.zip", "/index.html%2", "/%zz", "/."})
        EXPECT_FALSE(get({.url = host + path})) << path;
    // The host must match to its end. In the second address the reserved name is mere user
    // information before the @, and the host is example.org.
    EXPECT_FALSE(BundledServer::serves(host + ".example.org/"));
    EXPECT_FALSE(BundledServer::serves(host + "@example.org/"));
}

} // namespace
} // namespace zunto
