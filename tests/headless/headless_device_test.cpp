/*
 * Drives the headless device through a Scope, as a game would, and checks its clock, network and
 * storage. Time moves only as the tests ask for it, so waits of seconds can be checked exactly.
 * The network answers from a folder until a test scripts it, and the storage folder's life depends
 * on who chose it.
 */
#include "platform/headless/headless_device.h"
#include "runtime/scope.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace zunto {
namespace {

using testing::ElementsAre;

class Headless : public testing::Test {
protected:
    // There are three outcomes: an empty optional when no answer came within the limit, a failed
    // Result when the request failed, and otherwise the body. The request itself times out after 5
    // s, whatever the limit.
    std::optional<Result<std::string>> fetch(const std::string& url, Duration limit = 1s)
    {
        std::optional<Result<std::string>> answer;
        scope.fetch({.url = url, .timeout = 5s}, [&](Result<std::string> body) { answer = body; });
        device.runUntil([&] { return answer.has_value(); }, limit);
        // Drops a request that is still waiting, since its callback refers to a local variable
        // that is about to go.
        scope.clear();
        return answer;
    }

    // Must stay before the scope, which is built on its stage and has to be destroyed first.
    HeadlessDevice device;
    Scope scope{device.stage, "test"};
};

TEST_F(Headless, TimePassesExactlyAsAskedEvenUnderEndlessWork)
{
    int frames = 0;
    bool due = false;
    scope.eachFrame([&] { ++frames; });
    scope.after(1234ms, [&] { due = true; });
    device.run(1234ms);
    EXPECT_TRUE(due);
    EXPECT_EQ(device.clock.now(), 1234ms);

    frames = 0;
    // Each call schedules the next with no delay, so the work never runs out, and yet three frames
    // must pass.
    std::function<void()> again = [&] { scope.after(0ms, again); };
    again();
    device.runFrames(3);
    EXPECT_EQ(frames, 3);
}

TEST_F(Headless, TheNetworkServesTheBundledFolderUnlessItIsScripted)
{
    const std::string url = "https://content.zunto.invalid/a.txt";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // fetch.
    std::ofstream{device.options.serverFolder + "/a.txt"} << "bundled";
    EXPECT_EQ(fetch(url).value(), "bundled");
    EXPECT_FALSE(fetch("https://example.org/a.txt").value());
    device.network.answer("a.txt", "scripted");
    EXPECT_EQ(fetch(url).value(), "scripted");
    device.network.stall("a.txt", 0.5);
    // A limit of 4 s ends before the 5 s timeout, so there is no answer at all; with 6 s the
    // timeout strikes first and the answer is a failure.
    EXPECT_FALSE(fetch(url, 4s)) << "still waiting";
    EXPECT_FALSE(fetch(url, 6s).value()) << "timed out";
    EXPECT_EQ(device.network.transfersUnderWay(), 0u);

    std::vector<bool> reports;
    scope.monitor("https://content.zunto.invalid/", [&](bool reachable) { reports.push_back(reachable); });
    // The second true changes nothing and must not be reported. A frame after each step lets the
    // report arrive.
    for (const bool online : {true, true, false, true}) {
        device.network.setOnline(online);
        device.runFrames();
    }
    EXPECT_THAT(reports, ElementsAre(true, false, true));
}

TEST(HeadlessStorage, GoesWithTheDeviceUnlessItWasGiven)
{
    std::optional<HeadlessDevice> owner{std::in_place};
    const std::string folder = owner->options.storageFolder;
    // This device was handed the folder and is destroyed at once, which must leave the folder in
    // place; the device that made the folder removes it.
    std::optional<HeadlessDevice>{std::in_place, HeadlessOptions{.storageFolder = folder}}.reset();
    EXPECT_TRUE(std::filesystem::exists(folder));
    owner.reset();
    EXPECT_FALSE(std::filesystem::exists(folder));
}

} // namespace
} // namespace zunto
