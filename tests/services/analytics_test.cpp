/*
 * Walks through the program as a user would and checks which analytics events come out at each
 * step, that the network is asked only for what the bundled server serves, and that no link is
 * opened. A second test writes to the event log directly and checks that it keeps to its size and
 * to whole lines.
 */
#include "services/analytics/firebase_handler.h"
#include "tests/playtest/kit/listing.h"
#include "tests/services/outing.h"

namespace zunto {
namespace {

using namespace testing;
using Analytics = Outing;

TEST_F(Analytics, FiveEventsAtTheirFiveMomentsAndNoWordToTheOutside)
{
    start();
    stroll->waitForTitle();
    tap("rateus");
    EXPECT_THAT(takeEvents(), IsEmpty());
    tap("btnNo");
    EXPECT_THAT(takeEvents(), ElementsAre("User_Rated tool_name=Rate_US_Click"));
    tap("okbtn");
    EXPECT_THAT(takeEvents(), ElementsAre("Feedback_Click tool_name=Feedback for Brevimo App"));

    stroll->goToSettings();
    EXPECT_THAT(takeEvents(), ElementsAre("Setting_Btn_Click tool_name=Settings"));
    tap("actHome");

    const Listing& game =
        *std::ranges::find(allListings(), "GAME", [](const auto& listed) { return listed.item.type; });
    tap(game.grade);
    EXPECT_THAT(takeEvents(), ElementsAre(StartsWith("Category_Opened_Subscribed category_name_subscriped=")));
    stroll->scrollAndTap(game.category);
    // The game is opened twice. The first time it is still missing and its opening is reported.
    // The second time the events read after the back key hold only the category, so no game event
    // was sent.
    for (const bool missing : {true, false}) {
        stroll->scrollAndTap(game.item.name);
        ASSERT_TRUE(device().runUntil([this] { return scene() == Scene::LoadSwf; }));
        device().run(1s);
        if (missing) {
            EXPECT_THAT(takeEvents(), ElementsAre("Game_Opened_Subscribed game_name_subscriped=" + game.item.name));
        }
        device().stage.backKey();
        device().run(1s);
        EXPECT_THAT(takeEvents(), ElementsAre("Category_Opened_Subscribed category_name_subscriped=" + game.category));
    }

    // These are the settings as they are shipped.
    EXPECT_THAT(device().network.requests, Each(Truly(BundledServer::serves)));
    EXPECT_THAT(device().network.monitored, Each(Truly(BundledServer::serves)));
    EXPECT_THAT(links(), IsEmpty());
}

TEST(AnalyticsLog, StaysBoundedAndKeepsTheNewestWholeLines)
{
    HeadlessDevice device;
    const auto file = device.options.storageFolder + "/" + FirebaseHandler::logFile().path;
    // The last line is cut off in the middle. The whole line has to survive init() and the
    // fragment has to go.
    content::writeFile(file, R"({"name":"whole"})"
                             "\n"
                             R"({"name":"cut sh)");
    FirebaseHandler analytics{device.stage};
    analytics.init();
    analytics.fireEvent("bare");
    // The single dots in the pattern match the line ends.
    EXPECT_THAT(content::readFile(file), MatchesRegex(R"(\{"name":"whole"\}.\{"time":"[-0-9T:]+Z","name":"bare"\}.)"));

    for (int number = 1; number <= 600; ++number)
        analytics.fireEvent(std::to_string(number), {{"key", std::string(1000, '\xff')}});
    const auto log = content::readFile(file);
    EXPECT_THAT(log.size(), AllOf(Gt(FirebaseHandler::maxLogBytes / 3), Le(FirebaseHandler::maxLogBytes)));
    // The line put in at the start began with "name", so a log that begins with "time" shows that
    // the oldest lines went and that the cut fell between two lines.
    EXPECT_TRUE(log.starts_with("{\"time\"") && log.contains("\"600\""));
}

} // namespace
} // namespace zunto
