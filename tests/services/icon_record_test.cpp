/*
 * Checks how the record of further apps is read from the network, kept, and used again when the
 * network fails. One device serves all the rounds, so what an earlier round kept is there for the
 * later ones.
 */
#include "platform/headless/headless_device.h"
#include "services/more_apps/icon_data.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;

TEST(IconRecord, IsKeptForStartsWithoutANetworkOrWithABadAnswer)
{
    HeadlessDevice device;
    // The order matters: "offline" comes last and must bring back the first answer, so the two bad
    // ones in between may not overwrite the copy.
    const Result<std::string> answers[]{
        R"({"s1": "one", "s2": "two", "s4": "four", "swfsName": "cat_meow_x,dog", "version": "7"})",
        "<html>Log in to use this network</html>",
        std::string(100'000, '['),
        failure("offline"),
    };
    for (const auto& answer : answers) {
        device.network.reply("MoreAppIconData.json", {answer});
        const moreAppIconData data{device.stage, "https://maker.example"};
        device.run(1s);
        if (answer && !answer->starts_with('{')) {
            EXPECT_EQ(data.getLatestVersion(), -1);
            continue;
        }
        // The numbered keys are read up to the first gap: "s3" is absent, so "four" is left out.
        // In "cat_meow_x" the first part is the name and the second the video.
        EXPECT_THAT(data.getIconDataArr(), ElementsAre("one", "two"));
        EXPECT_THAT(data.getIconNames(), ElementsAre("cat", "dog"));
        EXPECT_THAT(data.getVideoArr(), ElementsAre("meow"));
        EXPECT_EQ(data.getLatestVersion(), 7);
    }

    const std::size_t asked = device.network.requests.size();
    const moreAppIconData plain{device.stage, "http://maker.example"};
    device.run(1s);
    EXPECT_EQ(device.network.requests.size(), asked) << "the record was asked for over plain http";
    EXPECT_EQ(plain.getLatestVersion(), 7) << "the copy that was kept is not used";
}

} // namespace
} // namespace zunto
